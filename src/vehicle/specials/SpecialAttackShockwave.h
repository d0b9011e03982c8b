#pragma once

#include "vehicle/specials/SpecialAttackBase.h"

namespace ossmark {

class ParticleSystem;

/// Hurts and stuns every enemy round the car, through the DamageDealer beside it.
class SpecialAttackShockwave final : public SpecialAttackBase {
public:
    static void Describe(Type<SpecialAttackShockwave>& type);

    void SetDamage(float damage) override;

private:
    void PerformSpecialAttack() override;

    Ref<ParticleSystem> vfx;

    /// Seconds for which the effect shows.
    float duration = 0.3f;
    float stunDuration = 2;
};

/// Only plays its effect: for trying one out.
class SpecialAttackTest final : public SpecialAttackBase {
public:
    static void Describe(Type<SpecialAttackTest>& type);

private:
    void PerformSpecialAttack() override;

    Ref<ParticleSystem> vfx;
};

}  // namespace ossmark
