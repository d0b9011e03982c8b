/*
 * Implements the bullet turrets and the rocket turret on top of Turret, which does the aiming and
 * calls back into CanShoot, ShootFrom and OnShoot from TryShoot. The machine gun is held back by
 * interval and heat, the shotgun by interval, the rocket turret by heat. Pool sizes are asked for
 * during Turret::OnCreate, after the shot points are known but before heatController is set, so
 * they must not depend on the gauge.
 */
#include "vehicle/weapons/Turrets.h"

#include "engine/content/Type.h"
#include "vehicle/projectiles/ProjectileBullet.h"
#include "vehicle/projectiles/ProjectileSpreadRocket.h"
#include "vehicle/weapons/AimHelpers.h"
#include "vehicle/weapons/Heat.h"

namespace ossmark {

void BulletTurret::Describe(Type<BulletTurret>& type) {
    type.Base<Turret>()
        .Field("speed", &BulletTurret::speed)
        .Field("maxFlyDistance", &BulletTurret::maxFlyDistance)
        .Field("aimAutoHelper", &BulletTurret::aimAutoHelper);
}

ProjectileBullet* BulletTurret::FireBullet(const Vec3& position, const Quat& rotation) {
    auto* bullet = InstantiateProjectile(position, rotation).GetComponent<ProjectileBullet>();
    // A projectile without the bullet component is still spawned, but gets none of the settings
    // below.
    if (!bullet) return nullptr;
    bullet->Shot(*projectileFactory, impact, projectile);
    bullet->speed = speed;
    bullet->maxFlyDistance = maxFlyDistance;
    return bullet;
}

int BulletTurret::BulletsInFlight(int bulletsPerShot) const {
    // Seconds in the air times the highest firing rate. A shotgun with 30 pellets gets 0.75 * 30 /
    // 0.016 = 1406.25, rounded up to 1407.
    return static_cast<int>(std::ceil(maxFlyDistance / speed * (static_cast<float>(bulletsPerShot) / minShotSpeed)));
}

void TurretMachineGun::Describe(Type<TurretMachineGun>& type) {
    type.Base<BulletTurret>()
        .Field("damageType", &TurretMachineGun::damageType)
        .Field("aimManualHelper", &TurretMachineGun::aimManualHelper);
}

void TurretMachineGun::OnCreate() {
    // Must run first: it throws when there are no shot points, and everything later relies on
    // having at least one.
    Turret::OnCreate();
    heatController = &GetObject().Require<Heat>();
}

void TurretMachineGun::OnFirstFrame() {
    // Both indicators show the range within which UpdateAim looks for enemies, so they are sized
    // from the same field.
    aimManualHelper->SetRange(autoAimRange);
    aimAutoHelper->SetRadius(autoAimRange);
}

void TurretMachineGun::OnFrame(float seconds) {
    // Returning here also leaves the indicators as they were, since UpdateAim is what switches
    // them.
    if (isLock) return;
    lastShootDelay += seconds;
    const bool enemyInRange = UpdateAim(*aimManualHelper, *aimAutoHelper);
    if (isInput || (IsAutoFire() && enemyInRange)) TryShoot();
}

int TurretMachineGun::GetShootPoolSize() const {
    const int points = static_cast<int>(shootPoints.size());
    // Rapid fire launches one bullet per point in each shot; otherwise a shot is a single bullet
    // however many points there are.
    return BulletsInFlight(isRapid ? points : 1) + points;
}

bool TurretMachineGun::CanShoot() const {
    // Both limits must allow the shot: enough time since the last one, and room on the gauge for
    // one more shot's heat.
    return Turret::CanShoot() && heatController->CanShoot();
}

void TurretMachineGun::ShootFrom(SceneObject& point) {
    // The flash belongs to the shot point and appears even when FireBullet returns null.
    SpawnFlash(point);
    if (ProjectileBullet* bullet = FireBullet(point.Position(), point.Rotation())) bullet->damageType = damageType;
}

void TurretMachineGun::OnShoot() {
    // Resets the delay; without it the interval would stop limiting fire after the first shot.
    Turret::OnShoot();
    heatController->Shoot();
}

void TurretShotgun::Describe(Type<TurretShotgun>& type) {
    type.Base<BulletTurret>()
        .Field("shotArk", &TurretShotgun::shotArk)
        .Field("booletOffset", &TurretShotgun::booletOffset)
        .Field("bulletsPerShot", &TurretShotgun::bulletsPerShot)
        .Field("aimManualHelper", &TurretShotgun::aimManualHelper);
}

void TurretShotgun::OnFrame(float seconds) {
    const bool enemyInRange = UpdateAim(*aimManualHelper, *aimAutoHelper);
    lastShootDelay += seconds;
    // TryShoot checks the interval itself, so asking every frame is harmless.
    if (isInput || (IsAutoFire() && enemyInRange)) TryShoot();
}

void TurretShotgun::ShootFrom(SceneObject& point) {
    // One flash per shot point, not one per pellet.
    SpawnFlash(point);
    const float slice = shotArk / static_cast<float>(bulletsPerShot);
    for (int pellet = 0; pellet < bulletsPerShot; ++pellet) {
        // Subtracting half the arc centres the fan on the point's direction; the last of 30
        // pellets in 10 degrees lies between about 4.67 and 5.
        const float angle = slice * (static_cast<float>(pellet) + GetRandom().Value()) - shotArk / 2;
        const Quat rotation = point.Rotation() * AngleAxis(angle, GetObject().Up());
        const float offset = GetRandom().Range(-booletOffset, booletOffset);
        FireBullet(point.Position() + rotation * worldForward * offset, rotation);
    }
}

void TurretSpreadRocket::Describe(Type<TurretSpreadRocket>& type) {
    type.Base<Turret>()
        .Field("aimManualHelper", &TurretSpreadRocket::aimManualHelper)
        .Field("aimAutoHelper", &TurretSpreadRocket::aimAutoHelper)
        .Field("autoShotDelay", &TurretSpreadRocket::autoShotDelay)
        .Field("perkRockets", &TurretSpreadRocket::perkRockets);
}

void TurretSpreadRocket::UpdateShotSpeed(float interval) {
    // Clamps first, so the division below uses an interval no shorter than minShotSpeed, which
    // must be above zero.
    Turret::UpdateShotSpeed(interval);
    heatController->coolPerSecond = 1 / shotSpeed;
}

void TurretSpreadRocket::OnCreate() {
    Turret::OnCreate();
    heatController = &GetObject().Require<Heat>();
    // Has to follow the Heat lookup, because the override writes to heatController.
    UpdateShotSpeed(shotSpeed);
}

void TurretSpreadRocket::OnFirstFrame() {
    aimAutoHelper->SetRadius(autoAimRange);
    aimManualHelper->SetRange(autoAimRange);
}

void TurretSpreadRocket::OnFrame(float /*seconds*/) {
    const bool enemyInRange = UpdateAim(*aimManualHelper, *aimAutoHelper);
    // The wait applies to automatic fire alone, and inputStart moves with each press, so pressing
    // again restarts it.
    if (isInput || (IsAutoFire() && enemyInRange && GetTime().now - inputStart > autoShotDelay)) TryShoot();
}

int TurretSpreadRocket::GetShootPoolSize() const {
    constexpr int rocketsPerPoint = 15;
    // A fixed allowance instead of a flight estimate: four points give 60, used for rockets,
    // impacts and flashes alike. Perk rockets draw on the same allowance.
    return static_cast<int>(shootPoints.size()) * rocketsPerPoint;
}

bool TurretSpreadRocket::CanShoot() const {
    // Leaves out Turret::CanShoot, since this turret does not advance lastShootDelay.
    return heatController->CanShoot();
}

void TurretSpreadRocket::ShootFrom(SceneObject& point) {
    auto* rocket = InstantiateProjectile(point.Position(), point.Rotation()).GetComponent<ProjectileSpreadRocket>();
    if (!rocket) return;
    rocket->Setup(*enemyContainer, *carProvider);
    rocket->Shot(*projectileFactory, impact, projectile);
}

void TurretSpreadRocket::OnShoot() {
    // The remainder keeps the index valid when there are more extra rockets than points. These
    // rockets come on top of those TryShoot has just fired.
    for (int extra = 0; extra < perkRockets; ++extra) ShootFrom(*shootPoints[extra % shootPoints.size()]);
    heatController->Shoot();
    // A single flash on the turret itself covers the whole salvo.
    SpawnFlash(GetObject());
}

}  // namespace ossmark
