/*
 * Fires single bullets at a cadence limited by both the shot interval and the Heat beside it. Each
 * frame adds to the delay, updates the aim, and then tries to shoot.
 */
#include "vehicle/weapons/TurretMachineGun.h"

#include "engine/content/Type.h"
#include "vehicle/projectiles/ProjectileBullet.h"
#include "vehicle/weapons/AimHelpers.h"
#include "vehicle/weapons/Heat.h"

namespace ossmark {

void TurretMachineGun::Describe(Type<TurretMachineGun>& type) {
    type.Base<BulletTurret>()
        .Field("damageType", &TurretMachineGun::damageType)
        .Field("aimManualHelper", &TurretMachineGun::aimManualHelper);
}

void TurretMachineGun::OnCreate() {
    Turret::OnCreate();
    heatController = &GetObject().Require<Heat>();
}

void TurretMachineGun::OnFirstFrame() {
    aimManualHelper->SetRange(autoAimRange);
    aimAutoHelper->SetRadius(autoAimRange);
}

void TurretMachineGun::OnFrame(float seconds) {
    // A locked turret neither turns nor builds up its shot delay, so the wait resumes where it
    // stopped.
    if (isLock) return;
    lastShootDelay += seconds;
    const bool enemyInRange = UpdateAim(*aimManualHelper, *aimAutoHelper);
    if (isInput || (IsAutoFire() && enemyInRange)) TryShoot();
}

int TurretMachineGun::GetShootPoolSize() const {
    const int points = static_cast<int>(shootPoints.size());
    // Bullets in flight plus one spare per point: with the default speeds and four points that is
    // 47 + 4 = 51, or 188 + 4 = 192 when rapid.
    return BulletsInFlight(isRapid ? points : 1) + points;
}

bool TurretMachineGun::CanShoot() const {
    return Turret::CanShoot() && heatController->CanShoot();
}

void TurretMachineGun::ShootFrom(SceneObject& point) {
    SpawnFlash(point);
    if (ProjectileBullet* bullet = FireBullet(point.Position(), point.Rotation())) bullet->damageType = damageType;
}

void TurretMachineGun::OnShoot() {
    Turret::OnShoot();
    // Runs once per shot, so a rapid volley from every point costs the same heat as one bullet.
    heatController->Shoot();
}

}  // namespace ossmark
