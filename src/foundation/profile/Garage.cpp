/*
 * Stores the selected car's id as it is given and marks the garage chunk at each change.
 */
#include "foundation/profile/Garage.h"

#include "foundation/save/SaveManager.h"

namespace ossmark {

void Garage::Construct(SaveManager& saveManager) {
    this->saveManager = &saveManager;
    saveManager.RegisterChunk(*this);
}

void Garage::SetCurrentCarId(CARS_CARS::ID carId) {
    garageState.currentCarId = carId;
    saveManager->MarkToSave(Chunks::GARAGE);
}

}  // namespace ossmark
