#pragma once

#include "vehicle/weapons/BulletTurret.h"

namespace ossmark {

class AimHelperSpread;

/// Fires a fan of pellets, each in its own slice of the arc.
class TurretShotgun final : public BulletTurret {
public:
    static void Describe(Type<TurretShotgun>& type);

    /// In degrees.
    float shotArk = 10;
    int bulletsPerShot = 30;

private:
    void OnFrame(float seconds) override;

    [[nodiscard]] int GetBulletPoolSize() const override { return GetShootPoolSize() + bulletsPerShot; }
    [[nodiscard]] int GetShootPoolSize() const override { return BulletsInFlight(bulletsPerShot); }
    void ShootFrom(SceneObject& point) override;

    /// Metres by which a pellet may start ahead of or behind the shot point.
    float booletOffset = 0.1f;
    Ref<AimHelperSpread> aimManualHelper;
};

}  // namespace ossmark
