/*
 * Places the current car at a spawn point on the first frame and then enables it. Respawner also
 * remembers the car that was last switched on, and brings it back with Respawn when it drops too
 * low.
 */
#include "vehicle/ramming/Respawner.h"

#include "engine/content/Type.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void CarSpawner::OnFirstFrame() {
    if (SceneObject* car = carProvider->GetCurrentCar()) car->SetParent(&GetObject(), false);
    carProvider->EnableCar();
}

void Respawner::Describe(Type<Respawner>& type) {
    type.Field("autoRespawnLevel", &Respawner::autoRespawnLevel)
        .Field("OnRespawned", &Respawner::OnRespawned)
        .Operation("Respawn", &Respawner::Respawn);
}

void Respawner::Respawn() {
    if (!targetCar) return;
    targetCar->SetPositionAndRotation(GetObject().Position(), GetObject().Rotation());
    if (auto* health = targetCar->GetComponent<Health>()) health->Restart();
    if (auto* shield = targetCar->GetComponent<Shield>()) shield->Restart();
    OnRespawned.Raise();
}

void Respawner::OnFirstFrame() {
    // Must come before EnableCar below, whose OnChanged gives targetCar its first value. Until
    // then Respawn does nothing.
    Listen(CarProvider::OnChanged, [this](SceneObject& car) { targetCar = &car; });
    if (SceneObject* car = carProvider->GetCurrentCar()) {
        car->SetParent(&GetObject(), false);
        car->SetPositionAndRotation(GetObject().Position(), GetObject().Rotation());
    }
    carProvider->EnableCar();
}

void Respawner::OnFrame(float /*seconds*/) {
    // This object has to stand no lower than autoRespawnLevel, or the car would be respawned on
    // every frame.
    if (targetCar && targetCar->Position().y < autoRespawnLevel) Respawn();
}

}  // namespace ossmark
