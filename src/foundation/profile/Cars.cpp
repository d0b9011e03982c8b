/*
 * Holds the level, lock and card count of each car, with limits and tracking names read from the
 * cars sheet. Changes are checked first, then reported to tracking, stored and marked for saving;
 * level and lock changes also raise an event. Marks go to the inventory chunk because Inventory
 * registers and writes the cars as part of itself.
 */
#include "foundation/profile/Cars.h"

#include "base/Numbers.h"
#include "foundation/profile/InventoryEvents.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/Database.h"
#include "online/telemetry/TrackingManager.h"

namespace ossmark {

void Cars::Construct(SaveManager& saveManager, TrackingManager& tracker, Database& db) {
    this->saveManager = &saveManager;
    this->tracker = &tracker;
    this->db = &db;
}

CarState& Cars::GetCarState(CARS_CARS::ID carId) {
    // An existing state is left untouched. Even a query such as IsUnlocked comes through here, so
    // it can add a state and mark the save.
    const auto [entry, isNew] = carStates.try_emplace(carId, CarState{carId});
    if (isNew) saveManager->MarkToSave(Chunks::INVENTORY);
    return entry->second;
}

bool Cars::HasLevel(CARS_CARS::ID carId, int level) const {
    // With 5 in the LEVELS cell, levels 0 to 4 pass and 5 does not.
    return level >= 0 && level < Cell(carId, CARS_CARS::Params::LEVELS);
}

bool Cars::SetCarLevel(CARS_CARS::ID carId, int level) {
    if (!HasLevel(carId, level)) return false;
    SetLevel(carId, level);
    return true;
}

// Does not check the level: callers do so with HasLevel first.
void Cars::SetLevel(CARS_CARS::ID carId, int level) {
    CarsProgress progress;
    progress.carId = TrackingName(carId);
    // In an upgrade through Inventory this is the count before the price is taken, while the level
    // sent is the new one.
    progress.carCardsAmount = GetCarCards(carId);
    progress.carLevel = level;
    tracker->PushEvent(progress);
    GetCarState(carId).carLevel = level;
    saveManager->MarkToSave(Chunks::INVENTORY);
    OnCarStateChanged.Raise(carId);
}

bool Cars::UpgradeCar(CARS_CARS::ID carId) {
    if (!SetCarLevel(carId, GetCarLevel(carId) + 1)) return false;
    OnCarUpgrade.Raise(carId);
    return true;
}

bool Cars::UnlockCar(CARS_CARS::ID carId) {
    // The second test refuses a car whose sheet row gives it no levels.
    if (IsUnlocked(carId) || !HasLevel(carId, 0)) return false;
    // Set before SetLevel raises its event, so that listeners already find the car unlocked.
    GetCarState(carId).isUnlocked = true;
    SetLevel(carId, 0);
    saveManager->MarkToSave(Chunks::INVENTORY, true);
    OnCarStateChanged.Raise(carId);
    return true;
}

ItemName Cars::TrackingName(CARS_CARS::ID carId) const {
    return static_cast<ItemName>(Cell(carId, CARS_CARS::Params::TRACKING_ID));
}

int Cars::GetCarCards(CARS_CARS::ID carId) const {
    const auto found = cards.find(carId);
    return found == cards.end() ? 0 : found->second;
}

void Cars::SetCarCards(CARS_CARS::ID carId, int amount) {
    cards[carId] = amount;
    saveManager->MarkToSave(Chunks::INVENTORY);
}

void Cars::AddCarCards(CARS_CARS::ID carId, int amount, IncomeSource source, IncomeCriteria criteria) {
    const auto card = static_cast<ItemName>(Cell(carId, CARS_CARS::Params::CARD_TRACKING_ID));
    tracker->PushEvent(IncomeEvent(amount, card, source, criteria));
    // The sum is made in 64 bits: 2147483000 and 1000 reach SaturatedInt as 2147484000 instead of
    // overflowing an int.
    SetCarCards(carId, SaturatedInt(int64_t{GetCarCards(carId)} + amount));
}

bool Cars::HasCards(CARS_CARS::ID carId, int amount) const {
    return amount >= 0 && amount <= GetCarCards(carId);
}

bool Cars::ConsumeCards(CARS_CARS::ID carId, int amount, SpendAction source, ItemName criteria) {
    // A refused spending returns before the event, so tracking hears only of cards really taken.
    if (!HasCards(carId, amount)) return false;
    const auto card = static_cast<ItemName>(Cell(carId, CARS_CARS::Params::CARD_TRACKING_ID));
    tracker->PushEvent(SpendingEvent(amount, card, source, criteria));
    SetCarCards(carId, GetCarCards(carId) - amount);
    return true;
}

// Gives every car an entry, which Write relies on when it looks states up with at(). Read also
// starts here and lays the stored values over the result.
void Cars::FirstLaunch() {
    for (const CARS_CARS::ID id : EnumValues<CARS_CARS::ID>()) {
        cards[id] = 0;
        carStates[id] = {.id = id, .isUnlocked = id == startingCar};
    }
}

int Cars::Cell(CARS_CARS::ID carId, CARS_CARS::Params column) const {
    return db->GetSheet(DBList::DB::cars_cars).GetIntValue(carId, column);
}

}  // namespace ossmark
