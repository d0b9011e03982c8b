/*
 * Passes the current modifiedDamage to receivers, either to one directly or to those within a
 * blast. The single-target overloads report whether a receiver was there, not whether the hit did
 * harm.
 */
#include "vehicle/damage/DamageDealer.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {

void DamageDealer::Describe(Type<DamageDealer>& type) {
    type.Field("baseDamage", &DamageDealer::baseDamage);
}

bool DamageDealer::DealDamage(DamageReceiver* receiver, DamageType type) const {
    if (receiver) receiver->Damage(modifiedDamage, type);
    return receiver != nullptr;
}

bool DamageDealer::DealDamage(const Collider& collider, DamageType type) const {
    return DealDamage(collider.GetObject().GetComponent<DamageReceiver>(), type);
}

// The pointers must not be null. A receiver met through several colliders is hit once, and the
// first of them sets its delay.
void DamageDealer::DealDamage(std::span<Collider* const> colliders, DamageType type) const {
    constexpr float millisecondsPerMetre = 50;
    std::vector<const DamageReceiver*> reached;
    for (const Collider* collider : colliders) {
        auto* receiver = collider->GetObject().GetComponent<DamageReceiver>();
        if (!receiver || std::ranges::count(reached, receiver) > 0) continue;
        reached.push_back(receiver);
        const float metres = distance(collider->GetObject().Position(), GetObject().Position());
        // At 4 metres the hit lands after 200 milliseconds; below 0.02 metres the delay is cut to
        // 0 and it lands at once. The damage is fixed now, so a later change to modifiedDamage
        // does not alter it.
        receiver->Damage(modifiedDamage, type, static_cast<int>(metres * millisecondsPerMetre));
    }
}

}  // namespace ossmark
