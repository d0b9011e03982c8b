/*
 * Remembers one car id, saved as a chunk of its own, apart from the cars themselves.
 */
#pragma once

#include "foundation/profile/Cars.h"

namespace ossmark {

/// Which car the player has selected.
class Garage final : public ISaveable {
public:
    struct GarageState {
        // The same car that Cars unlocks at first launch, so a new player's selection can be used.
        CARS_CARS::ID currentCarId = Cars::startingCar;
    };

    void Construct(SaveManager& saveManager);

    [[nodiscard]] CARS_CARS::ID CurrentCarId() const { return garageState.currentCarId; }
    void SetCurrentCarId(CARS_CARS::ID carId);

    [[nodiscard]] Chunks Type() const override { return Chunks::GARAGE; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    // Goes through the setter so that the choice is also marked for saving.
    void FirstLaunch() override { SetCurrentCarId(Cars::startingCar); }

private:
    GarageState garageState;
    SaveManager* saveManager = nullptr;
};

}  // namespace ossmark
