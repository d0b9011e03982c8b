#pragma once

#include "vehicle/weapons/Turret.h"

namespace ossmark {

class AimHelperRadius;
class AimHelperSpread;
class Heat;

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
