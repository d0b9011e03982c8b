#include "enemies/unit/Destroyable.h"

#include "enemies/spawning/EnemyFactory.h"
#include "engine/content/Type.h"

namespace ossmark {

void Destroyable::Describe(Type<Destroyable>& type) {
    type.Field("destroyTime", &Destroyable::destroyTime);
}

void Destroyable::StartDestroyTimer() {
    StartRoutine(DespawnLater());
}

Routine Destroyable::DespawnLater() {
    co_await Seconds{destroyTime};
    Despawn();
}

void Destroyable::Despawn() {
    if (!GetObject().IsActiveSelf()) return;
    OnReadyForDespawn.Raise(GetObject(), assetRef);
    enemyFactory->Despawn(assetRef, GetObject(), 0);
}

}  // namespace ossmark
