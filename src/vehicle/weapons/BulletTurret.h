#pragma once

#include "vehicle/weapons/Turret.h"

namespace ossmark {

class AimHelperRadius;
class ProjectileBullet;

/// A turret that fires straight bullets.
class BulletTurret : public Turret {
public:
    static void Describe(Type<BulletTurret>& type);

protected:
    /// None when the projectile is no bullet.
    ProjectileBullet* FireBullet(const Vec3& position, const Quat& rotation);

    /// The most that can be in the air at the fastest cadence.
    [[nodiscard]] int BulletsInFlight(int bulletsPerShot) const;

    Ref<AimHelperRadius> aimAutoHelper;

private:
    float speed = 20;
    float maxFlyDistance = 15;
};

}  // namespace ossmark
