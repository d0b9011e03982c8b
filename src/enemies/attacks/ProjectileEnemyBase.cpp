/*
 * Flies a pooled projectile forward frame by frame. The flight ends at the first overlap or once
 * flightDistance is used up, and both ends go through Impact. DamageDealer is optional: without
 * one the projectile still flies and impacts but deals no damage.
 */
#include "enemies/attacks/ProjectileEnemyBase.h"

#include "engine/content/Type.h"
#include "engine/scene/ObjectPool.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/weapons/PhysicsOverlap.h"

namespace ossmark {

void ProjectileEnemyBase::Describe(Type<ProjectileEnemyBase>& type) {
    type.Field("speed", &ProjectileEnemyBase::speed)
        .Field("flightDistance", &ProjectileEnemyBase::flightDistance)
        .Field("mask", &ProjectileEnemyBase::mask)
        .Field("overlapChecker", &ProjectileEnemyBase::overlapChecker);
}

void ProjectileEnemyBase::OnCreate() {
    damageDealer = GetObject().GetComponent<DamageDealer>();
}

float ProjectileEnemyBase::Damage() const {
    return damageDealer ? damageDealer->Damage() : 0;
}

void ProjectileEnemyBase::SetDamage(float damage) {
    if (damageDealer) damageDealer->baseDamage = damageDealer->modifiedDamage = damage;
}

void ProjectileEnemyBase::OnFrame(float seconds) {
    if (const auto& touched = overlapChecker->Overlap(mask); !touched.empty()) {
        if (damageDealer) damageDealer->DealDamage(*touched.front(), DamageType::BULLET);
        return Impact();
    }
    // The overlap test above uses the position left by the last frame, and a hit returns before
    // this step. At 20 m/s a frame of 0.02 s adds 0.4 m.
    GetObject().SetPosition(GetObject().Position() + GetObject().Forward() * (speed * seconds));
    movedDistance += speed * seconds;
    if (movedDistance > flightDistance) Impact();
}

void ProjectileEnemyBase::Impact() {
    // Listeners run before the object goes back to its pool.
    OnImpacted.Raise(*this);
    ObjectPool::Release(GetObject());
}

}  // namespace ossmark
