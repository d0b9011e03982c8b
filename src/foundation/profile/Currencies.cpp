/*
 * Keeps the coin balance. Income and spending send their tracking event and then go through
 * SetCoins, which stores the balance, marks the inventory chunk and tells listeners.
 */
#include "foundation/profile/Currencies.h"

#include "base/Numbers.h"
#include "foundation/profile/InventoryEvents.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/Database.h"
#include "online/telemetry/TrackingManager.h"

namespace ossmark {

void Currencies::Construct(SaveManager& saveManager, TrackingManager& tracker, Database& db) {
    this->saveManager = &saveManager;
    this->tracker = &tracker;
    this->db = &db;
}

void Currencies::SetCoins(int amount) {
    coins = amount;
    saveManager->MarkToSave(Chunks::INVENTORY);
    onScAmountChanged.Raise(coins);
}

void Currencies::AddCoinsAmount(int amount, IncomeSource source, IncomeCriteria criteria) {
    tracker->PushEvent(IncomeEvent(amount, ItemName::Coin, source, criteria));
    // Added in 64 bits, so that a large income cannot overflow before SaturatedInt sees the sum.
    SetCoins(SaturatedInt(int64_t{coins} + amount));
}

bool Currencies::ConsumeCoins(int amount, SpendAction source, ItemName criteria) {
    // Past this check the subtraction cannot go below zero: with 50 coins, 50 leaves 0 and 51 is
    // refused.
    if (!HasCoins(amount)) return false;
    tracker->PushEvent(SpendingEvent(amount, ItemName::Coin, source, criteria));
    SetCoins(coins - amount);
    return true;
}

// The opening balance comes from the resources sheet. Read falls back to it when no valid amount
// is stored.
void Currencies::FirstLaunch() {
    SetCoins(db->GetSheet(DBList::DB::resources_resources)
                 .GetIntValue(RESOURCES_RESOURCES::ID::SOFT_CURRENCY, RESOURCES_RESOURCES::Params::INITAL_AMOUNT));
}

}  // namespace ossmark
