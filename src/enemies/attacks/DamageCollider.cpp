/*
 * Runs a damage zone that hits once. ChangeActivity switches the object and the canDealDamage flag
 * together, OnFrame looks for something to hit while the flag is set, and Impact switches both off
 * again. One probe tells whether a swing is worth starting, the other what the zone touches.
 */
#include "enemies/attacks/DamageCollider.h"

#include "engine/content/Type.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/weapons/PhysicsOverlap.h"

namespace ossmark {

void DamageCollider::Describe(Type<DamageCollider>& type) {
    type.Field("mask", &DamageCollider::mask)
        .Field("type", &DamageCollider::type)
        .Field("overlapDistanceChecker", &DamageCollider::overlapDistanceChecker)
        .Field("overlapChecker", &DamageCollider::overlapChecker)
        .Field("damageDealer", &DamageCollider::damageDealer)
        .Field("OnDamageImpact", &DamageCollider::OnDamageImpact);
}

bool DamageCollider::IsTargetInRange() const {
    return overlapDistanceChecker->IsOverlaping(mask);
}

void DamageCollider::ChangeActivity(bool active) {
    GetObject().SetActive(active);
    canDealDamage = active;
}

// An assigned dealer comes before one on the zone's own object. The result may be null, which the
// callers check.
DamageDealer* DamageCollider::Dealer() const {
    return damageDealer ? damageDealer.Get() : GetObject().GetComponent<DamageDealer>();
}

float DamageCollider::Damage() const {
    return Dealer() ? Dealer()->Damage() : 0;
}

void DamageCollider::SetDamage(float damage) {
    if (DamageDealer* dealer = Dealer()) dealer->baseDamage = dealer->modifiedDamage = damage;
}

void DamageCollider::OnFrame(float) {
    if (!canDealDamage) return;
    const auto& touched = overlapChecker->Overlap(mask);
    // The first thing touched takes the hit, however many there are. Without a dealer the zone
    // still goes off, and listeners hear false.
    if (!touched.empty()) Impact(Dealer() && Dealer()->DealDamage(*touched.front(), type));
}

void DamageCollider::Impact(bool damaged) {
    canDealDamage = false;
    OnDamageImpact.Raise(damaged);
    GetObject().SetActive(false);
}

}  // namespace ossmark
