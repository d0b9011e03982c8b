/*
 * Joins coins, stars and cars into one saved chunk and handles the purchase that touches two of
 * them. Saving, loading and first launch are passed to each part in turn, and all parts share one
 * save object, so their keys must differ.
 */
#include "foundation/profile/Inventory.h"

#include "foundation/save/SaveManager.h"

namespace ossmark {

void Inventory::Construct(TrackingManager& tracker, SaveManager& saveManager, Database& db) {
    cars.Construct(saveManager, tracker, db);
    currencies.Construct(saveManager, tracker, db);
    stars.Construct(saveManager, tracker, db);
    // Comes last, when the parts already have the pointers that their Read and FirstLaunch use.
    saveManager.RegisterChunk(*this);
}

bool Inventory::CanUpgrade(CARS_CARS::ID car, UpgradePrice price) {
    return cars.IsUnlocked(car) && cars.HasLevel(car, cars.GetCarLevel(car) + 1) && cars.HasCards(car, price.cards) &&
           currencies.HasCoins(price.coins);
}

bool Inventory::UpgradeCar(CARS_CARS::ID car, UpgradePrice price) {
    // Everything is checked before the first change, as nothing here could undo a level already
    // raised if the coins then fell short.
    if (!CanUpgrade(car, price)) return false;
    // None of these refuses once the check has passed; they run in the order of the events an upgrade sends.
    const ItemName item = cars.TrackingName(car);
    return cars.UpgradeCar(car) && cars.ConsumeCards(car, price.cards, SpendAction::Upgrade, item) &&
           currencies.ConsumeCoins(price.coins, SpendAction::Upgrade, item);
}

void Inventory::Write(SaveObject& writer) const {
    currencies.Write(writer);
    cars.Write(writer);
    stars.Write(writer);
}

void Inventory::Read(const SaveObject& reader, int version) {
    currencies.Read(reader, version);
    cars.Read(reader, version);
    stars.Read(reader, version);
}

void Inventory::FirstLaunch() {
    currencies.FirstLaunch();
    cars.FirstLaunch();
    stars.FirstLaunch();
}

}  // namespace ossmark
