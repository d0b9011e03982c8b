#pragma once

#include <map>

#include "base/Event.h"
#include "foundation/save/ISaveable.h"
#include "foundation/sheets/Sheets.h"
#include "online/telemetry/TrackingCodes.h"

namespace ossmark {

class Database;
class SaveManager;
class TrackingManager;

struct CarState {
    CARS_CARS::ID id{};
    /// From 0.
    int carLevel = 0;
    bool isUnlocked = false;
};

/// The player's cars and their cards. A change that the cars or cards do not allow is refused: it returns false and
/// changes nothing.
class Cars final : public ISaveable {
public:
    static constexpr CARS_CARS::ID startingCar = CARS_CARS::ID::CAR_MEDIUM_1;

    /// A car's level or lock changed.
    static inline Event<CARS_CARS::ID> OnCarStateChanged;
    /// The player upgraded a car.
    static inline Event<CARS_CARS::ID> OnCarUpgrade;

    void Construct(SaveManager& saveManager, TrackingManager& tracker, Database& db);

    /// A car that has no state yet gets one: locked, at its first level.
    CarState& GetCarState(CARS_CARS::ID carId);
    int GetCarLevel(CARS_CARS::ID carId) { return GetCarState(carId).carLevel; }
    bool IsUnlocked(CARS_CARS::ID carId) { return GetCarState(carId).isUnlocked; }
    /// Whether the level is one of the car's, from 0.
    [[nodiscard]] bool HasLevel(CARS_CARS::ID carId, int level) const;
    /// Only to one of the car's levels.
    [[nodiscard]] bool SetCarLevel(CARS_CARS::ID carId, int level);
    /// Only a car below its top level.
    [[nodiscard]] bool UpgradeCar(CARS_CARS::ID carId);
    /// Only a locked car.
    [[nodiscard]] bool UnlockCar(CARS_CARS::ID carId);
    /// The car's name in tracking.
    [[nodiscard]] ItemName TrackingName(CARS_CARS::ID carId) const;

    [[nodiscard]] int GetCarCards(CARS_CARS::ID carId) const;
    void SetCarCards(CARS_CARS::ID carId, int amount);
    void AddCarCards(CARS_CARS::ID carId, int amount, IncomeSource source, IncomeCriteria criteria);
    /// Whether the car has the cards, and they are not less than nothing.
    [[nodiscard]] bool HasCards(CARS_CARS::ID carId, int amount) const;
    /// Not more than the car has, nor less than nothing.
    [[nodiscard]] bool ConsumeCards(CARS_CARS::ID carId, int amount, SpendAction source, ItemName criteria);

    [[nodiscard]] Chunks Type() const override { return Chunks::CARS; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

private:
    void SetLevel(CARS_CARS::ID carId, int level);
    [[nodiscard]] int Cell(CARS_CARS::ID carId, CARS_CARS::Params column) const;

    std::map<CARS_CARS::ID, int> cards;
    std::map<CARS_CARS::ID, CarState> carStates;
    SaveManager* saveManager = nullptr;
    TrackingManager* tracker = nullptr;
    const Database* db = nullptr;
};

}  // namespace ossmark
