/*
 * Takes a hit through the buffs, then the shield, then the Health, and raises events on the way.
 * Hits on a dead or invulnerable receiver end at the first check, as do delayed ones that land
 * after death. What remains after the Health decides whether the death events follow.
 */
#include "vehicle/damage/DamageReceiver.h"

#include "engine/content/Type.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"

namespace ossmark {
namespace {

constexpr float burnDamage = 20;
constexpr float burnInterval = 1;
// Together with the hit at the start this makes six hits, 120 damage before buffs and shield.
constexpr int burnTicks = 5;

}  // namespace

void DamageReceiver::Describe(Type<DamageReceiver>& type) {
    type.Field("OnDie", &DamageReceiver::OnDie).Operation("TimeFromLastDamage", &DamageReceiver::TimeFromLastDamage);
}

void DamageReceiver::OnCreate() {
    // Health must be present, while the other two may be missing and are tested before use.
    health = &GetObject().Require<Health>();
    shield = GetObject().GetComponent<Shield>();
    buffContainer = GetObject().GetComponent<BuffContainer>();
}

void DamageReceiver::Damage(float damage, DamageType type) {
    if (invulnerable || IsDead()) return;
    if (buffContainer) {
        // Comes before the zero check, so a fire bullet ignites even a target whose buffs cancel
        // the hit itself. The burn's own hits are of type FIRE and do not start another.
        if (type == DamageType::FIRE_BULLET)
            buffContainer->ApplyBuff(std::make_shared<BuffEnemyBurning>(burnDamage, burnInterval, burnTicks));
        damage = buffContainer->ModifyDamageTaken(damage);
    }
    if (damage == 0) return;

    // A hit that the shield absorbs in full still counts here and in both events.
    lastDamageTime = static_cast<float>(GetTime().now);
    OnDamage.Raise(*this, damage, type);
    OnHit.Raise(damage, type);
    const float left = health->TakeDamage(shield ? shield->Absorb(damage) : damage);
    if (IsAlive()) return;

    // Set before the events so that their listeners can read it. If 30 damage meets 20 hit points,
    // left is -10 and OnDie gets 10.
    deathReason = type;
    OnDie.Raise(-left);
    OnStaticDie.Raise(*this);
}

void DamageReceiver::Damage(float damage, DamageType type, int delayMilliseconds) {
    if (delayMilliseconds <= 0) return Damage(damage, type);
    // Buffs, invulnerability and death are judged when the hit lands, not now.
    Delay(static_cast<float>(delayMilliseconds) / 1000, [this, damage, type] { Damage(damage, type); });
}

bool DamageReceiver::IsAlive() const {
    return health->IsAlive();
}

float DamageReceiver::GetHpShieldAmount() const {
    return health->GetHP() + (shield ? shield->GetAmount() : 0);
}

float DamageReceiver::TimeFromLastDamage() const {
    // Before the first hit this is a huge number, since lastDamageTime is then the lowest float.
    return static_cast<float>(GetTime().now) - lastDamageTime;
}

}  // namespace ossmark
