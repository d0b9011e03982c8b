/*
 * The look is derived afresh from the inventory at creation and whenever this car's state changes,
 * with one of the two lists of visuals shown and the other hidden.
 */
#include "vehicle/garage/GarageCar.h"

#include "engine/content/Type.h"
#include "foundation/profile/Inventory.h"
#include "vehicle/driving/Car.h"

namespace ossmark {

void GarageCar::Describe(Type<GarageCar>& type) {
    type.Field("lockedCarVisuals", &GarageCar::lockedCarVisuals).Field("carVisuals", &GarageCar::carVisuals);
}

void GarageCar::OnCreate() {
    carComponent = &GetObject().Require<Car>();
    Listen(Cars::OnCarStateChanged, [this](CARS_CARS::ID id) {
        // The event is raised for any car, so other ids are skipped.
        if (id == carComponent->id) UpdateLook();
    });
    // The event only reports changes, so the first look has to be set here.
    UpdateLook();
}

void GarageCar::UpdateLook() const {
    const bool unlocked = inventory->cars.IsUnlocked(carComponent->id);
    for (const auto& visual : lockedCarVisuals) visual->SetActive(!unlocked);
    for (const auto& visual : carVisuals) visual->SetActive(unlocked);
}

}  // namespace ossmark
