#pragma once

#include <vector>

#include "vehicle/specials/SpecialAttackBase.h"

namespace ossmark {

class Health;
class ProjectileFactory;
class TurretMachineGun;

/// Takes over the machine gun for a burst of bouncing bullets.
class SpecialAttackBouncyBullets final : public SpecialAttackBase {
public:
    static void Describe(Type<SpecialAttackBouncyBullets>& type);
    void Construct(ProjectileFactory& factory) { projectileFactory = &factory; }

    void SetDamage(float damage) override { BaseDamage = damage; }

private:
    void OnCreate() override;
    void UpdateInternal(float seconds) override;
    void PerformSpecialAttack() override;

    void PickTarget();
    void KeepAim();
    void TryShoot();
    void Shoot(const SceneObject& point);

    Ref<TurretMachineGun> mainTurret;
    bool hasAutoAim = true;
    bool followTarget = true;
    AssetRef projectile;
    AssetRef flash;
    AssetRef impact;

    /// Seconds between shots.
    float shotSpeed = 0.1f;
    int burstClip = 60;

    float BaseDamage = 0;
    int currentBullets = 0;
    std::vector<Ref<SceneObject>> shootPoints;
    size_t lastShootPoint = 0;
    float lastShootDelay = 0;
    Vec3 shootDirection{0};
    Ref<Health> targetEnemy;

    /// The burst began on a target, so it takes the next one whenever one is in reach.
    bool isHunting = false;
    ProjectileFactory* projectileFactory = nullptr;
};

}  // namespace ossmark
