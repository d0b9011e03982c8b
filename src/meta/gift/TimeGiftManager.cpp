/*
 * Looks after a single timed gift, held as a due time and a claimed flag that are saved together
 * as one chunk. Construct registers that chunk and supplies the inventory, so it has to run before
 * a claim.
 */
#include "meta/gift/TimeGiftManager.h"

#include <nlohmann/json.hpp>

#include "foundation/profile/Inventory.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/IdOrder.h"
#include "meta/SavedTime.h"

namespace ossmark {

void TimeGiftManager::Construct(SaveManager& saves, Inventory& owned) {
    saveManager = &saves;
    inventory = &owned;
    saves.RegisterChunk(*this);
    saves.MarkToSave(Type(), true);
}

std::vector<CARS_CARS::ID> TimeGiftManager::GetGiftCards() {
    return IdsByValue<CARS_CARS::ID>();
}

void TimeGiftManager::StartCountdownFromNow() {
    awardTimeStamp = clock.UtcNow() + hourDelay;
    isClaimed = false;
}

bool TimeGiftManager::ClaimReward() {
    // Both tests come before any card is added, so a repeated or early claim changes nothing.
    if (isClaimed || !IsReadyToCliam()) return false;
    for (const CARS_CARS::ID car : GetGiftCards()) {
        inventory->cars.AddCarCards(car, cardAmount, IncomeSource::CarGift, IncomeCriteria{});
    }
    isClaimed = true;
    // Marked after the flag is set, so the save that follows records the claim.
    saveManager->MarkToSave(Type(), true);
    return true;
}

void TimeGiftManager::Write(SaveObject& writer) const {
    writer["awardTime"] = ToSavedTime(awardTimeStamp);
    writer["isClaimed"] = isClaimed;
}

void TimeGiftManager::Read(const SaveObject& reader, int version) {
    constexpr int firstVersionWithThisGift = 4;
    // A save of version 3 starts a new 24-hour countdown; from version 4 on, both values are read
    // back.
    if (version < firstVersionWithThisGift) return StartCountdownFromNow();
    awardTimeStamp = clock.DueWithin(FromSavedTime(reader.at("awardTime")), hourDelay);
    isClaimed = reader.at("isClaimed").get<bool>();
}

}  // namespace ossmark
