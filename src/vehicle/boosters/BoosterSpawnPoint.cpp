/*
 * Creates a booster under the spawn point, fills in its amount and watches for its collection. A
 * pickup leads from the booster's event to OnCollected, which removes the booster and restarts the
 * condition's cooldown. Disabling the point also removes the booster, but without a restart.
 */
#include "vehicle/boosters/BoosterSpawnPoint.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "foundation/sheets/Database.h"
#include "vehicle/boosters/BoosterBase.h"
#include "vehicle/boosters/BoosterSpawnCondition.h"

namespace ossmark {

void BoosterSpawnPoint::Describe(Type<BoosterSpawnPoint>& type) {
    type.Field("boosterTemplate", &BoosterSpawnPoint::boosterTemplate);
}

// Expects an empty point: a booster still standing is not removed, and the point loses track of
// it.
BoosterBase& BoosterSpawnPoint::Spawn(const BoosterBase& booster) {
    BoosterBase& copy = GetWorld().Instantiate(booster, &GetObject());
    // The sheet's value replaces the amount copied from the template.
    copy.amount =
        db->GetSheet(DBList::DB::boosters_boosters).GetIntValue(copy.Type(), BOOSTERS_BOOSTERS::Params::AMOUNT);
    collected = copy.onBoosterCollected.Subscribe([this] { OnCollected(); });
    boosterInstance = &copy;
    return copy;
}

// May be called on an empty point. The reference is cleared before the object is switched off, so
// a nested call returns at once.
void BoosterSpawnPoint::Despawn() {
    if (!boosterInstance) return;
    collected.Reset();

    // Switched off at once, so that nothing collects it in what is left of the frame.
    SceneObject& booster = std::exchange(boosterInstance, nullptr)->GetObject();
    booster.SetActive(false);
    booster.Destroy();
}

// The condition is optional; without one the point stays empty until someone calls Spawn.
void BoosterSpawnPoint::OnCollected() {
    Despawn();
    if (auto* condition = GetObject().GetComponent<BoosterSpawnCondition>()) condition->RestartCooldown();
}

}  // namespace ossmark
