/*
 * Spends its points on incoming damage and reports each new amount through SetAmount.
 */
#include "vehicle/damage/Shield.h"

#include "engine/content/Type.h"

namespace ossmark {

void Shield::Describe(Type<Shield>& type) {
    type.Field("MaxValue", &Shield::MaxValue)
        .Field("AmountChanged", &Shield::AmountChanged)
        .Field("OnAbsorbed", &Shield::OnAbsorbed)
        .Field("OnDone", &Shield::OnDone);
}

float Shield::Absorb(float damage) {
    // Raised before the amount changes. With 30 points and a hit of 50, listeners still read 30;
    // then 30 are absorbed and 20 returned.
    if (damage >= amount) OnDone.Raise();
    const float absorbed = std::min(amount, damage);
    SetAmount(amount - absorbed);
    if (absorbed > 0) OnAbsorbed.Raise();
    return damage - absorbed;
}

void Shield::Recovery(float value, bool overflow) {
    if (overflow) {
        SetAmount(amount + value);
    } else if (CanRecovery()) {
        SetAmount(std::min(amount + value, MaxValue));
    }
}

void Shield::SetAmount(float value) {
    amount = value;
    AmountChanged.Raise(amount);
}

}  // namespace ossmark
