#pragma once

#include "vehicle/damage/DamageType.h"
#include "vehicle/weapons/Turret.h"

namespace ossmark {

class AimHelperDirectional;
class AimHelperRadius;
class AimHelperSpread;
class Heat;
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

/// Fires one bullet from a shot point, as long as its Heat allows.
class TurretMachineGun final : public BulletTurret {
public:
    static void Describe(Type<TurretMachineGun>& type);

    DamageType damageType = DamageType::BULLET;

    /// While a special attack uses the turret it does nothing by itself.
    bool isLock = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    [[nodiscard]] int GetShootPoolSize() const override;
    [[nodiscard]] bool CanShoot() const override;
    void ShootFrom(SceneObject& point) override;
    void OnShoot() override;

    Ref<AimHelperDirectional> aimManualHelper;
    Ref<Heat> heatController;
};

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

/// Fires homing rockets. Its Heat alone sets the pace.
class TurretSpreadRocket final : public Turret {
public:
    static void Describe(Type<TurretSpreadRocket>& type);

    void UpdateShotSpeed(float interval) override;

    /// Extra rockets in each shot.
    int perkRockets = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    [[nodiscard]] int GetShootPoolSize() const override;
    [[nodiscard]] bool CanShoot() const override;
    void ShootFrom(SceneObject& point) override;
    void OnShoot() override;

    /// Seconds after a press of the fire button in which it leaves the aiming to the player.
    float autoShotDelay = 0.2f;
    Ref<AimHelperSpread> aimManualHelper;
    Ref<AimHelperRadius> aimAutoHelper;
    Ref<Heat> heatController;
};

}  // namespace ossmark
