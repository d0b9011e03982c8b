/*
 * Keeps HP from falling below 0 or being healed past maxHP, and raises OnHPChanged only on a real
 * change.
 */
#include "vehicle/damage/Health.h"

#include "engine/content/Type.h"

namespace ossmark {

void Health::Describe(Type<Health>& type) {
    type.Field("maxHP", &Health::maxHP).Field("OnHPChanged", &Health::OnHPChanged);
}

float Health::TakeDamage(float damage) {
    const float left = HP - damage;
    // With 20 HP, a hit of 30 stores 0 but returns -10. A hit of 0 raises nothing.
    if (const float lowered = std::max(0.0f, left); lowered < HP) {
        HP = lowered;
        OnHPChanged.Raise(HP);
    }
    return left;
}

void Health::Heal(float amount) {
    if (const float raised = std::min(maxHP, HP + amount); raised > HP) {
        HP = raised;
        OnHPChanged.Raise(HP);
    }
}

}  // namespace ossmark
