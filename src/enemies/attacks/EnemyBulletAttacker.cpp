/*
 * Carries out a ranged attack in stages. AttackAction sets isFollowPlayer, OnPhysicsStep then
 * keeps the enemy turned to its target, and the animation's Shoot picks a destination, aims and
 * fires. The multishot and queue variants change SpawnProjectiles alone, so they share the aiming
 * and the end of the attack.
 */
#include "enemies/attacks/EnemyBulletAttacker.h"

#include "enemies/attacks/AnimationBridges.h"
#include "enemies/attacks/ProjectileEnemyFactory.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "enemies/movement/StateMachineHelper.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/utilities/SpeedConverter.h"

namespace ossmark {

void EnemyBulletAttacker::Describe(Type<EnemyBulletAttacker>& type) {
    type.Base<EnemyAttacker>()
        .Field("projectileSpeed", &EnemyBulletAttacker::projectileSpeed)
        .Field("shootPoint", &EnemyBulletAttacker::shootPoint)
        .Field("isPredictShot", &EnemyBulletAttacker::isPredictShot)
        .Field("aimHeight", &EnemyBulletAttacker::aimHeight)
        .Field("projectile", &EnemyBulletAttacker::projectile)
        .Field("animRangeAttack", &EnemyBulletAttacker::animRangeAttack)
        .Operation("EndShot", &EnemyBulletAttacker::EndShot);
}

bool EnemyBulletAttacker::AttackAction() {
    if (!enemyController->HasTarget()) return false;
    isFollowPlayer = true;
    return true;
}

void EnemyBulletAttacker::OnPhysicsStep(float) {
    if (isFollowPlayer) enemyController->LookAtTarget();
}

void EnemyBulletAttacker::Shoot() {
    // The target may be gone since the attack began. Nothing is fired then, but the turning still
    // stops.
    if (const SceneObject* car = enemyController->Target()) Shoot(ShotDestination(*car));
    isFollowPlayer = false;
}

Vec3 EnemyBulletAttacker::ShotDestination(const SceneObject& car) const {
    // Without prediction, or when the target has no Rigidbody, the shot goes to where the target
    // is now.
    const auto* body = isPredictShot ? car.GetComponent<Rigidbody>() : nullptr;
    const Vec3 point = car.Position() + worldUp * aimHeight;
    if (!body) return point;
    // The speed is in km/h. At 72 km/h, or 20 m/s, a target 40 m away is reached in 2 s, so one
    // that drives at 10 m/s is led by 20 m. The time is that to its present position, so the lead
    // is an estimate.
    const float flightSeconds =
        distance(Muzzle().Position(), car.Position()) / SpeedConverter::ConvertKmphToMps(projectileSpeed);
    return point + body->Velocity() * flightSeconds;
}

void EnemyBulletAttacker::Shoot(const Vec3& position) {
    GetObject().LookAt(position);
    // Turning the object also moves a muzzle attached to it, so the muzzle is aimed second.
    Muzzle().LookAt(position);
    SpawnProjectiles();
    GetObject().Require<StateMachineHelper>().TriggerCustomEvent("AttackEnded");
    isFollowPlayer = false;
}

void EnemyBulletAttacker::Fire(const Vec3& position, const Quat& rotation) {
    // The damage is read as each projectile leaves, so a SetDamage during the preparation still
    // counts.
    projectileEnemyFactory->Shoot(projectile, Damge(), SpeedConverter::ConvertKmphToMps(projectileSpeed), position,
                                  rotation);
}

void EnemyBulletAttacker::EndShot() {
    GetObject().Require<EnemyAnimationController>().OnEndAttack();
}

void EnemyBulletAttacker::OnEndAttack() {
    if (animRangeAttack) animRangeAttack->StopEffects();
    isFollowPlayer = false;
}

void EnemyBulletAttacker::OnDespawn() {
    EnemyAttacker::OnDespawn();
    // Besides the recharge that the base resets, the effects and the turning must end, or a reused
    // enemy would come back still following a target.
    OnEndAttack();
}

void EnemyBulletAttackerMultishot::Describe(Type<EnemyBulletAttackerMultishot>& type) {
    type.Base<EnemyBulletAttacker>().Field("bonusShootPoints", &EnemyBulletAttackerMultishot::bonusShootPoints);
}

void EnemyBulletAttackerMultishot::SpawnProjectiles() {
    EnemyBulletAttacker::SpawnProjectiles();
    // Shoot aims the main muzzle alone; each bonus muzzle fires the way it points once the body
    // has turned.
    for (const Ref<SceneObject>& muzzle : bonusShootPoints) Fire(muzzle->Position(), muzzle->Rotation());
}

void EnemyBulletAttackerQueue::Describe(Type<EnemyBulletAttackerQueue>& type) {
    type.Base<EnemyBulletAttacker>()
        .Field("bulletsInQueue", &EnemyBulletAttackerQueue::bulletsInQueue)
        .Field("bulletOffsets", &EnemyBulletAttackerQueue::bulletOffsets);
}

void EnemyBulletAttackerQueue::SpawnProjectiles() {
    EnemyBulletAttacker::SpawnProjectiles();
    const SceneObject& muzzle = Muzzle();
    // Starts at 1 because the base call above comes first. With bulletsInQueue 3 and bulletOffsets
    // 0.5, the loop adds bullets 0.5 and 1 ahead of the muzzle, all in the same call; with 1 or
    // less it adds none.
    for (int i = 1; i < bulletsInQueue; ++i) {
        Fire(muzzle.Position() + muzzle.Forward() * (bulletOffsets * static_cast<float>(i)), muzzle.Rotation());
    }
}

}  // namespace ossmark
