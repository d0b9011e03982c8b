#pragma once

#include "foundation/profile/Cars.h"
#include "foundation/profile/Currencies.h"
#include "foundation/profile/Stars.h"

namespace ossmark {

/// What the next level of a car costs.
struct UpgradePrice {
    int cards = 0;
    int coins = 0;
};

/// What the player owns. Its three parts are saved as one chunk, and report every income and spending to tracking.
class Inventory final : public ISaveable {
public:
    void Construct(TrackingManager& tracker, SaveManager& saveManager, Database& db);

    /// Whether the car is unlocked and below its top level, and its cards and the coins cover the price.
    [[nodiscard]] bool CanUpgrade(CARS_CARS::ID car, UpgradePrice price);
    /// Raises the car a level and spends the price, or, when it cannot, does neither and returns false.
    [[nodiscard]] bool UpgradeCar(CARS_CARS::ID car, UpgradePrice price);

    [[nodiscard]] Chunks Type() const override { return Chunks::INVENTORY; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    Currencies currencies;
    Stars stars;
    Cars cars;
};

}  // namespace ossmark
