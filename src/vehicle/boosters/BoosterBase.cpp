/*
 * Runs the pickup sequence shared by the boosters. A collider that enters the trigger is checked
 * by tag and then by the derived class; if both agree, the effect appears, the booster acts, and
 * the listeners are told.
 */
#include "vehicle/boosters/BoosterBase.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace ossmark {

void BoosterBase::Describe(ossmark::Type<BoosterBase>& type) {
    type.Field("icon", &BoosterBase::icon)
        .Field("text", &BoosterBase::text)
        .Field("color", &BoosterBase::color)
        .Field("stackSize", &BoosterBase::stackSize)
        .Field("pickupEffect", &BoosterBase::pickupEffect)
        .Field("affectedTag", &BoosterBase::affectedTag)
        .Field("amount", &BoosterBase::amount)
        .Field("onBoosterCollected", &BoosterBase::onBoosterCollected);
}

// A refused collector leaves the booster in place, with no effect shown and no event raised, so it
// can be tried again on a later entry.
void BoosterBase::OnTriggerEnter(Collider& other) {
    SceneObject& collector = other.GetObject();
    if (collector.tag != affectedTag || !CanBePickuped(collector)) return;
    if (pickupEffect)
        GetWorld().Instantiate(*pickupEffect, GetObject().Position(), GetObject().Rotation()).SetActive(true);
    // Comes before the events, because a spawn point listening to onBoosterCollected switches the
    // booster off and destroys it from within that call. The static event comes last and passes
    // the ID instead of the booster.
    DoPickup(collector);
    onCollected.Raise(*this);
    onBoosterCollected.Raise();
    OnBoosterCollected.Raise(Type());
}

}  // namespace ossmark
