/*
 * Fires a fan of bullets from a shot point, paced by the shot interval alone. A deflected stick
 * fires with or without an enemy; automatic fire needs one in range.
 */
#include "vehicle/weapons/TurretShotgun.h"

#include "engine/content/Type.h"
#include "vehicle/weapons/AimHelpers.h"

namespace ossmark {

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
    if (isInput || (IsAutoFire() && enemyInRange)) TryShoot();
}

void TurretShotgun::ShootFrom(SceneObject& point) {
    SpawnFlash(point);
    const float slice = shotArk / static_cast<float>(bulletsPerShot);
    for (int pellet = 0; pellet < bulletsPerShot; ++pellet) {
        // One random angle within each slice keeps the fan even but irregular. With 10 degrees and
        // 30 pellets a slice is a third of a degree, so pellet 0 lies between -5 and about -4.67.
        const float angle = slice * (static_cast<float>(pellet) + GetRandom().Value()) - shotArk / 2;
        const Quat rotation = point.Rotation() * AngleAxis(angle, GetObject().Up());
        const float offset = GetRandom().Range(-booletOffset, booletOffset);
        // The shift runs along the pellet's own direction, so it staggers the pellets in depth
        // without widening the fan.
        FireBullet(point.Position() + rotation * worldForward * offset, rotation);
    }
}

}  // namespace ossmark
