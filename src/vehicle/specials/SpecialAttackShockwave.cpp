/*
 * Performs a shockwave that damages and stuns the enemies within aimDistance when it fires, and a
 * second attack that just shows its effect. SetDamage stores a base damage on the DamageDealer,
 * and each shockwave derives its modified damage from that base before the first hit.
 */
#include "vehicle/specials/SpecialAttackShockwave.h"

#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/damage/DamageDealer.h"

namespace ossmark {

void SpecialAttackShockwave::Describe(Type<SpecialAttackShockwave>& type) {
    type.Base<SpecialAttackBase>()
        .Field("vfx", &SpecialAttackShockwave::vfx)
        .Field("duration", &SpecialAttackShockwave::duration)
        .Field("stunDuration", &SpecialAttackShockwave::stunDuration);
}

void SpecialAttackShockwave::SetDamage(float damage) {
    GetObject().Require<DamageDealer>().baseDamage = damage;
}

void SpecialAttackShockwave::PerformSpecialAttack() {
    SpecialAttackBase::PerformSpecialAttack();
    vfx->Show();

    auto& dealer = GetObject().Require<DamageDealer>();
    // Starting from the base each time keeps the modifiers from piling up over repeated attacks.
    dealer.modifiedDamage = ModifyDamage(dealer.baseDamage);
    for (const Collider* enemy : enemyContainer->GetEnemiesInRange(GetObject().Position(), aimDistance)) {
        dealer.DealDamage(*enemy, DamageType::EXPLOSION);
        // An enemy without a BuffContainer is hurt but not stunned; the others each get a stun
        // object of their own.
        if (auto* buffs = enemy->GetObject().GetComponent<BuffContainer>())
            buffs->ApplyBuff(std::make_shared<BuffEnemyStun>(stunDuration));
    }
    Delay(duration, [this] { vfx->Hide(); });
}

void SpecialAttackTest::Describe(Type<SpecialAttackTest>& type) {
    type.Base<SpecialAttackBase>().Field("vfx", &SpecialAttackTest::vfx);
}

void SpecialAttackTest::PerformSpecialAttack() {
    vfx->Show();
}

}  // namespace ossmark
