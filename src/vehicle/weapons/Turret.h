#pragma once

#include <vector>

#include "engine/content/BoundEvent.h"
#include "vehicle/weapons/TurretInput.h"

namespace ossmark {

class CarProvider;
class EnemyContainer;
class ProjectileFactory;

/// A car's primary weapon. It turns towards the aim stick, else the closest enemy in range, else along the car.
class Turret : public TurretInput {
public:
    static void Describe(Type<Turret>& type);
    void Construct(EnemyContainer& enemyContainer, ProjectileFactory& projectileFactory, CarProvider& carProvider);

    /// Sets the seconds between shots, never below `minShotSpeed`.
    virtual void UpdateShotSpeed(float interval);
    [[nodiscard]] float ShotSpeed() const { return shotSpeed; }

    [[nodiscard]] std::vector<Ref<SceneObject>> FindShootPoints() const;

    float BaseDamage = 0;

    /// The share of the base damage that perks add.
    float perkDamage = 0;

    /// Fires from every shot point at once instead of from each in turn.
    bool isRapid = false;
    BoundEvent<> onShoot;

protected:
    void OnCreate() override;

    [[nodiscard]] virtual int GetBulletPoolSize() const { return GetShootPoolSize(); }
    [[nodiscard]] virtual int GetShootPoolSize() const = 0;
    [[nodiscard]] virtual bool CanShoot() const { return lastShootDelay >= shotSpeed; }
    virtual void ShootFrom(SceneObject& point) = 0;
    virtual void OnShoot() { lastShootDelay = 0; }

    void TryShoot();

    /// Shows the indicator that suits the input, and turns. Returns whether an enemy is in range.
    bool UpdateAim(const Component& manualHelper, const Component& autoHelper);

    void SpawnFlash(SceneObject& holder);
    SceneObject& InstantiateProjectile(const Vec3& position, const Quat& rotation);

    float autoAimRange = 10;
    float shotSpeed = 1.5f;
    float minShotSpeed = 0.016f;
    AssetRef projectile;
    AssetRef flash;
    AssetRef impact;

    std::vector<Ref<SceneObject>> shootPoints;
    float lastShootDelay = 0;

    EnemyContainer* enemyContainer = nullptr;
    ProjectileFactory* projectileFactory = nullptr;
    CarProvider* carProvider = nullptr;

private:
    void UpdateTurretRotation(const SceneObject* enemy);

    Ref<SceneObject> shootPointsContainer;
    size_t lastShootPoint = 0;
    float flashDuration = 0;
};

}  // namespace ossmark
