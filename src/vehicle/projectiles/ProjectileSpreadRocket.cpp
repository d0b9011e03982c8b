/*
 * Flies a rocket that goes straight, then picks an enemy near the car, turns towards it and
 * damages everything within its blast. OnFrame drives each flight: time limit, target check,
 * search, steering, then movement. One marker object travels between the rocket and its target,
 * and DropTarget brings it back whenever the target is lost, the rocket explodes or it is
 * disabled. Setup must come before the first search, which reads both of its pointers.
 */
#include "vehicle/projectiles/ProjectileSpreadRocket.h"

#include <algorithm>

#include "enemies/unit/EnemyContainer.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void ProjectileSpreadRocket::Describe(Type<ProjectileSpreadRocket>& type) {
    using Self = ProjectileSpreadRocket;
    type.Field("targetVisual", &Self::targetVisual)
        .Field("targetLockRange", &Self::targetLockRange)
        .Field("flySpeedRange", &Self::flySpeedRange)
        .Field("rotateSpeedRange", &Self::rotateSpeedRange)
        .Field("flyForwardTime", &Self::flyForwardTime)
        .Field("flyMaxTime", &Self::flyMaxTime)
        .Field("explosionRadius", &Self::explosionRadius)
        .Field("explosionForce", &Self::explosionForce)
        .Field("pushedForce", &Self::pushedForce)
        .Field("OnImpact", &Self::OnImpact);
}

void ProjectileSpreadRocket::Setup(const EnemyContainer& enemies, const CarProvider& cars) {
    enemyContainer = &enemies;
    carProvider = &cars;
}

void ProjectileSpreadRocket::OnEnable() {
    targetVisual->SetActive(false);
    startTime = GetTime().now;
    // Speeds are drawn again for each flight, so rockets fired together spread out.
    flySpeed = GetRandom().Range(flySpeedRange.x, flySpeedRange.y);
    rotateSpeed = GetRandom().Range(rotateSpeedRange.x, rotateSpeedRange.y);
    ListenWhileEnabled(DamageReceiver::OnStaticDie, &ProjectileSpreadRocket::ForgetIfTarget);
}

void ProjectileSpreadRocket::OnFrame(float seconds) {
    const double flown = GetTime().now - startTime;
    if (flown >= flyMaxTime) return Impact();
    if (target && !target->IsActive()) DropTarget();
    // Runs again in each frame without a target, so a rocket that lost its enemy looks for
    // another. With the defaults it searches from 0.5 s on and explodes at 5 s.
    if (!target && flown >= flyForwardTime) target = FindTarget();
    if (target) Steer(seconds);
    Move(seconds);
}

SceneObject* ProjectileSpreadRocket::FindTarget() const {
    const Vec3 car = carProvider->GetCurrentCar()->Position();
    const std::vector<Collider*> enemies = enemyContainer->GetEnemiesInRange(car, targetLockRange);
    if (enemies.empty()) return nullptr;
    // The lowest sum of the distances to rocket and car wins: an enemy 4 m from the rocket and 3 m
    // from the car (7) beats one at 1 m and 8 m (9).
    const Collider* best = *std::ranges::min_element(enemies, {}, [&](const Collider* enemy) {
        return EnemyContainer::Distance(GetObject().Position(), *enemy) + EnemyContainer::Distance(car, *enemy);
    });
    const auto* controller = best->GetObject().GetComponent<EnemyController>();
    return controller ? &controller->TargetHolder() : nullptr;
}

void ProjectileSpreadRocket::Steer(float seconds) {
    // Only the first rocket on a target marks it.
    if (!isTargetLock && target->Children().empty()) {
        // The marker becomes a child of the target, which is how later rockets see that it is
        // taken. They try again each frame and can mark it once it is free.
        isTargetLock = true;
        targetVisual->SetParent(target.Get(), false);
        targetVisual->SetActive(true);
    }
    SceneObject& rocket = GetObject();
    const Quat wanted = LookRotation(target->Position() - rocket.Position());
    rocket.SetRotation(RotateTowards(rocket.Rotation(), wanted, rotateSpeed * seconds));
}

void ProjectileSpreadRocket::Move(float seconds) {
    constexpr float fuseShare = 0.3f;
    SceneObject& rocket = GetObject();
    const float step = flySpeed * seconds;
    const Vec3 next = rocket.Position() + rocket.Forward() * step;
    // Only the rocket that holds the marker explodes by nearness, at 0.3 * 1.5 = 0.45 m by
    // default. The others need the raycast or the time limit.
    const bool arrived = isTargetLock && distance(next, targetVisual->Position()) < fuseShare * explosionRadius;
    if (arrived || physics->Raycast(rocket.Position(), rocket.Forward(), step, mask)) return Impact();

    rocket.SetPosition(next);
    // Undoes any turning of the enemy that carries the marker.
    if (isTargetLock) targetVisual->SetRotation({1, 0, 0, 0});
}

void ProjectileSpreadRocket::Impact() {
    // First, so that the marker is back below the rocket before the rocket returns to its pool,
    // and a death caused by this blast finds no target left to drop.
    DropTarget();
    const Vec3 center = GetObject().Position();
    physics->OverlapSphere(center, explosionRadius, mask, touched);
    for (const Collider* collider : touched) {
        damageDealer->DealDamage(*collider, DamageType::SPREAD_ROCKET);
        PushBack(*collider, Normalized(collider->GetObject().Position() - center), explosionForce, pushedForce);
    }
    OnImpact.Raise();
    AProjectile::Impact();
}

void ProjectileSpreadRocket::ForgetIfTarget(const DamageReceiver& dead) {
    // The target is a holder object taken from the enemy's controller, so the test asks whether it
    // lies below the dead object.
    if (target && target->IsBelow(dead.GetObject())) DropTarget();
}

void ProjectileSpreadRocket::DropTarget() {
    // Cleared before the early return, because a rocket can have a target without having marked
    // it.
    target = nullptr;

    // When the scene ends, the marker may have gone with its enemy.
    if (!std::exchange(isTargetLock, false) || !targetVisual) return;
    targetVisual->SetActive(false);
    targetVisual->SetParent(&GetObject(), false);
    // Puts the marker back at the rocket's own pose, ready for the next lock.
    targetVisual->SetLocalPose({});
}

}  // namespace ossmark
