/*
 * Fires a burst of burstClip bullets through the machine gun's own shoot points.
 * PerformSpecialAttack locks the turret, chooses the first direction and fills currentBullets, and
 * UpdateInternal then spends them over the following frames. Each of those frames aims before it
 * shoots, so that bullets leave along the newest direction. The shot that brings currentBullets to
 * zero gives the turret back.
 */
#include "vehicle/specials/SpecialAttackBouncyBullets.h"

#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/Health.h"
#include "vehicle/projectiles/AProjectile.h"
#include "vehicle/projectiles/ProjectileFactory.h"
#include "vehicle/weapons/TurretMachineGun.h"

namespace ossmark {

void SpecialAttackBouncyBullets::Describe(Type<SpecialAttackBouncyBullets>& type) {
    using Self = SpecialAttackBouncyBullets;
    type.Base<SpecialAttackBase>()
        .Field("mainTurret", &Self::mainTurret)
        .Field("hasAutoAim", &Self::hasAutoAim)
        .Field("followTarget", &Self::followTarget)
        .Field("projectile", &Self::projectile)
        .Field("flash", &Self::flash)
        .Field("impact", &Self::impact)
        .Field("shotSpeed", &Self::shotSpeed)
        .Field("burstClip", &Self::burstClip);
}

void SpecialAttackBouncyBullets::OnCreate() {
    SpecialAttackBase::OnCreate();
    // Found before the flash is created, since their number sets its count. There must be at least
    // one, because PerformSpecialAttack divides by that number.
    shootPoints = mainTurret->FindShootPoints();
    projectileFactory->Create(projectile, burstClip);
    projectileFactory->Create(flash, static_cast<int>(shootPoints.size()));
    projectileFactory->Create(impact, burstClip);
}

void SpecialAttackBouncyBullets::PerformSpecialAttack() {
    SpecialAttackBase::PerformSpecialAttack();
    lastShootDelay = 0;
    currentBullets = burstClip;
    mainTurret->isLock = true;
    shootDirection = Flat(wasAiming ? aimDirection3D : mainTurret->GetObject().Forward());
    targetEnemy = nullptr;
    // A burst aimed by hand takes no target, so isHunting stays false and KeepAim holds the
    // direction to the end.
    if (hasAutoAim && !wasAiming) PickTarget();
    isHunting = static_cast<bool>(targetEnemy);

    // With 60 bullets, 2 points and a shotSpeed of 0.1, each point has 30 shots and the flash is
    // given 3 seconds, the length of a burst in which both points fire together.
    const int shotsPerPoint = burstClip / static_cast<int>(shootPoints.size());
    for (const Ref<SceneObject>& point : shootPoints)
        projectileFactory->SpawnOn(flash, *point, shotSpeed * static_cast<float>(shotsPerPoint));
}

void SpecialAttackBouncyBullets::UpdateInternal(float seconds) {
    if (currentBullets <= 0) return;
    lastShootDelay += seconds;
    KeepAim();
    TryShoot();
}

void SpecialAttackBouncyBullets::PickTarget() {
    const SceneObject* enemy = enemyContainer->GetClosest(GetObject().Position(), aimDistance);
    targetEnemy = enemy ? enemy->GetComponent<Health>() : nullptr;
}

void SpecialAttackBouncyBullets::KeepAim() {
    // An empty reference counts as a death too. If no other enemy is in reach, the last direction
    // is kept and the search is repeated on the next frame.
    const bool died = isHunting && (!targetEnemy || targetEnemy->IsDead());
    if (died) PickTarget();
    // Without followTarget the direction changes only on the frame that replaces a lost target.
    if (targetEnemy && (died || followTarget))
        shootDirection = Flat(targetEnemy->GetObject().Position() - GetObject().Position());
    mainTurret->GetObject().LookAlong(shootDirection);
}

void SpecialAttackBouncyBullets::TryShoot() {
    if (lastShootDelay < shotSpeed) return;
    // Time beyond shotSpeed is dropped, so there is at most one volley a frame: at 0.04 seconds a
    // frame and a shotSpeed of 0.1, it comes on every third frame.
    lastShootDelay = 0;
    if (mainTurret->isRapid) {
        for (const Ref<SceneObject>& point : shootPoints) Shoot(*point);
    } else {
        // The counter runs on from burst to burst. With 2 points the very first shot leaves from
        // index 1, the next from index 0.
        Shoot(*shootPoints[++lastShootPoint % shootPoints.size()]);
    }
}

void SpecialAttackBouncyBullets::Shoot(const SceneObject& point) {
    // A rapid volley is not cut short, so the count can pass zero: 1 bullet left and 2 points give
    // 0, then -1.
    if (--currentBullets <= 0) mainTurret->isLock = false;
    const float angle = GetRandom().Range(-aimSpread / 2, aimSpread / 2);
    const Quat rotation = point.Rotation() * AngleAxis(angle, GetObject().Up());
    const SceneObject& bullet = projectileFactory->Spawn(projectile, point.Position(), rotation);
    // Worked out for each bullet, so a buff that starts or ends during the burst affects the
    // bullets still to come.
    bullet.Require<DamageDealer>().modifiedDamage = ModifyDamage(BaseDamage);
    bullet.Require<AProjectile>().Shot(*projectileFactory, impact, projectile);
}

}  // namespace ossmark
