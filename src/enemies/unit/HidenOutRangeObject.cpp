/*
 * Switches a list of objects and components by the distance to the current car. The car is read
 * from the provider on enabling and replaced whenever its change event comes. Each physics step
 * measures again and touches the parts only when the answer differs from lastStatus.
 */
#include "enemies/unit/HidenOutRangeObject.h"

#include "engine/content/Type.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void HidenOutRangeObject::Describe(Type<HidenOutRangeObject>& type) {
    type.Field("distanceForActive", &HidenOutRangeObject::distanceForActive)
        .Field("controlledObjects", &HidenOutRangeObject::controlledObjects)
        .Field("components", &HidenOutRangeObject::components);
}

void HidenOutRangeObject::OnEnable() {
    ListenWhileEnabled(CarProvider::OnChanged, &HidenOutRangeObject::UpdateCurrentCar);
    if (carProvider) playerCar = carProvider->GetCurrentCar();
    SetInitActivity();
}

void HidenOutRangeObject::OnPhysicsStep(float) {
    if (ShouldBeVisible() != lastStatus) SetActivityForControlled(!lastStatus);
}

void HidenOutRangeObject::SetInitActivity() {
    // Sets the parts even where lastStatus already agrees, since their own state may differ from
    // it.
    if (playerCar) SetActivityForControlled(ShouldBeVisible());
}

bool HidenOutRangeObject::ShouldBeVisible() const {
    // The bound counts as near. Without a car the answer is false, so the next physics step
    // switches the parts off.
    return playerCar && distance(GetObject().Position(), playerCar->Position()) <= distanceForActive;
}

void HidenOutRangeObject::SetActivityForControlled(bool active) {
    lastStatus = active;
    for (const Ref<SceneObject>& part : controlledObjects) part->SetActive(active);
    for (const Ref<Component>& component : components) component->SetEnabled(active);
}

void HidenOutRangeObject::UpdateCurrentCar(SceneObject& car) {
    playerCar = &car;
}

}  // namespace ossmark
