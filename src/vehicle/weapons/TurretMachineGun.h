#pragma once

#include "vehicle/damage/DamageType.h"
#include "vehicle/weapons/BulletTurret.h"

namespace ossmark {

class AimHelperDirectional;
class Heat;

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

}  // namespace ossmark
