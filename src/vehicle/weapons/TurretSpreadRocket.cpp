/*
 * Fires rockets whose pace comes from Heat instead of the shot delay. UpdateShotSpeed turns the
 * interval into a cooling rate, CanShoot asks the gauge, and OnShoot heats it after adding the
 * perk rockets.
 */
#include "vehicle/weapons/TurretSpreadRocket.h"

#include "engine/content/Type.h"
#include "vehicle/projectiles/ProjectileSpreadRocket.h"
#include "vehicle/weapons/AimHelpers.h"
#include "vehicle/weapons/Heat.h"

namespace ossmark {

void TurretSpreadRocket::Describe(Type<TurretSpreadRocket>& type) {
    type.Base<Turret>()
        .Field("aimManualHelper", &TurretSpreadRocket::aimManualHelper)
        .Field("aimAutoHelper", &TurretSpreadRocket::aimAutoHelper)
        .Field("autoShotDelay", &TurretSpreadRocket::autoShotDelay)
        .Field("perkRockets", &TurretSpreadRocket::perkRockets);
}

void TurretSpreadRocket::UpdateShotSpeed(float interval) {
    Turret::UpdateShotSpeed(interval);
    // A full gauge cools in shotSpeed seconds: 1.5 gives about 0.67 per second. heatController
    // must be set, so outside callers have to wait until OnCreate has run.
    heatController->coolPerSecond = 1 / shotSpeed;
}

void TurretSpreadRocket::OnCreate() {
    Turret::OnCreate();
    heatController = &GetObject().Require<Heat>();
    // Carries the interval loaded from content over to the gauge, which would otherwise keep its
    // own cooling rate.
    UpdateShotSpeed(shotSpeed);
}

void TurretSpreadRocket::OnFirstFrame() {
    aimAutoHelper->SetRadius(autoAimRange);
    aimManualHelper->SetRange(autoAimRange);
}

void TurretSpreadRocket::OnFrame(float /*seconds*/) {
    const bool enemyInRange = UpdateAim(*aimManualHelper, *aimAutoHelper);
    // Stick input fires at once. Automatic fire waits after a press: with 0.2, a press at 10.0
    // holds it back until just after 10.2.
    if (isInput || (IsAutoFire() && enemyInRange && GetTime().now - inputStart > autoShotDelay)) TryShoot();
}

int TurretSpreadRocket::GetShootPoolSize() const {
    constexpr int rocketsPerPoint = 15;
    return static_cast<int>(shootPoints.size()) * rocketsPerPoint;
}

bool TurretSpreadRocket::CanShoot() const {
    return heatController->CanShoot();
}

void TurretSpreadRocket::ShootFrom(SceneObject& point) {
    auto* rocket = InstantiateProjectile(point.Position(), point.Rotation()).GetComponent<ProjectileSpreadRocket>();
    if (!rocket) return;
    // Comes before Shot, so the rocket has the enemies and the car provider when it is launched.
    rocket->Setup(*enemyContainer, *carProvider);
    rocket->Shot(*projectileFactory, impact, projectile);
}

void TurretSpreadRocket::OnShoot() {
    // Extra rockets go round the points from the first: five over three points use 0, 1, 2, 0, 1.
    // They call ShootFrom directly, so they add no heat and no further OnShoot.
    for (int extra = 0; extra < perkRockets; ++extra) ShootFrom(*shootPoints[extra % shootPoints.size()]);
    heatController->Shoot();
    SpawnFlash(GetObject());
}

}  // namespace ossmark
