/*
 * Returns a dead enemy to the factory, after destroyTime or at once when Despawn is called
 * directly. The `dying` flag carries a pending return across a disable and is cleared on despawn.
 */
#include "enemies/unit/Destroyable.h"

#include "enemies/spawning/EnemyFactory.h"
#include "engine/content/Type.h"

namespace ossmark {

void Destroyable::Describe(Type<Destroyable>& type) {
    type.Field("destroyTime", &Destroyable::destroyTime);
}

void Destroyable::StartDestroyTimer() {
    dying = true;
    StartRoutine(DespawnAfter(destroyTime));
}

void Destroyable::OnEnable() {
    // The timer stopped while something above the enemy was switched off.
    if (dying) StartRoutine(DespawnAfter(0));
}

Routine Destroyable::DespawnAfter(float seconds) {
    co_await Seconds{seconds};
    Despawn();
}

void Destroyable::Despawn() {
    if (!GetObject().IsActiveSelf()) return;
    // Listeners run before the return, while the object is still active.
    OnReadyForDespawn.Raise(GetObject(), assetRef);
    enemyFactory->Despawn(assetRef, GetObject(), 0);
}

}  // namespace ossmark
