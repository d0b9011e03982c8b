/*
 * Launches bullets with the turret's own speed and reach, and estimates how many can fly at once
 * so that derived turrets can size their pools.
 */
#include "vehicle/weapons/BulletTurret.h"

#include "engine/content/Type.h"
#include "vehicle/projectiles/ProjectileBullet.h"
#include "vehicle/weapons/AimHelpers.h"

namespace ossmark {

void BulletTurret::Describe(Type<BulletTurret>& type) {
    type.Base<Turret>()
        .Field("speed", &BulletTurret::speed)
        .Field("maxFlyDistance", &BulletTurret::maxFlyDistance)
        .Field("aimAutoHelper", &BulletTurret::aimAutoHelper);
}

ProjectileBullet* BulletTurret::FireBullet(const Vec3& position, const Quat& rotation) {
    auto* bullet = InstantiateProjectile(position, rotation).GetComponent<ProjectileBullet>();
    if (!bullet) return nullptr;
    bullet->Shot(*projectileFactory, impact, projectile);
    // Written after Shot, so the turret's values are the ones that stand.
    bullet->speed = speed;
    bullet->maxFlyDistance = maxFlyDistance;
    return bullet;
}

int BulletTurret::BulletsInFlight(int bulletsPerShot) const {
    // Flight time times bullets per second, rounded up: 15 / 20 = 0.75 s, and 1 / 0.016 = 62.5 a
    // second, give 46.875, so 47. Both divisors must be above zero.
    return static_cast<int>(std::ceil(maxFlyDistance / speed * (static_cast<float>(bulletsPerShot) / minShotSpeed)));
}

}  // namespace ossmark
