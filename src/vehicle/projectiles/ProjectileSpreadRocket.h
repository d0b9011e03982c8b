#pragma once

#include "engine/content/BoundEvent.h"
#include "vehicle/projectiles/AProjectile.h"

namespace ossmark {

class CarProvider;
class DamageReceiver;
class EnemyContainer;

/// Flies straight at first, then homes on an enemy near the car, and explodes.
class ProjectileSpreadRocket final : public AProjectile {
public:
    static void Describe(Type<ProjectileSpreadRocket>& type);

    /// Before Shot.
    void Setup(const EnemyContainer& enemies, const CarProvider& cars);

    BoundEvent<> OnImpact;

private:
    void OnEnable() override;
    void OnDisable() override { DropTarget(); }
    void OnFrame(float seconds) override;
    void Impact() override;

    [[nodiscard]] SceneObject* FindTarget() const;
    void Steer(float seconds);
    void Move(float seconds);
    void ForgetIfTarget(const DamageReceiver& dead);
    void DropTarget();

    /// The marker on the target. It waits below the rocket while it is not in use.
    Ref<SceneObject> targetVisual;

    /// Round the car.
    float targetLockRange = 10;
    Vec2 flySpeedRange{12, 24};
    Vec2 rotateSpeedRange{360, 720};
    float flyForwardTime = 0.5f;
    float flyMaxTime = 5;
    float explosionRadius = 1.5f;
    float explosionForce = 1500;
    float pushedForce = 1500;

    Ref<SceneObject> target;
    double startTime = 0;
    float flySpeed = 0;
    float rotateSpeed = 0;
    bool isTargetLock = false;

    const EnemyContainer* enemyContainer = nullptr;
    const CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
