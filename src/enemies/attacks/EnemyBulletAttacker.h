#pragma once

#include "enemies/attacks/EnemyAttacker.h"
#include "engine/content/Asset.h"

namespace ossmark {

class EnemyAnimRangeAttack;
class ProjectileEnemyFactory;

/// Faces the car from the start of an attack until its animation fires the shot.
class EnemyBulletAttacker : public EnemyAttacker {
public:
    static void Describe(Type<EnemyBulletAttacker>& type);
    void Construct(ProjectileEnemyFactory& factory) { projectileEnemyFactory = &factory; }

    /// At the car, or at where it will be.
    void Shoot();
    void Shoot(const SceneObject& target) { Shoot(target.Position()); }
    void Shoot(const Vec3& position);

    void EndShot();
    void OnEndAttack() override;
    void OnDespawn() override;

protected:
    virtual void SpawnProjectiles() { Fire(Muzzle().Position(), Muzzle().Rotation()); }
    void Fire(const Vec3& position, const Quat& rotation);
    [[nodiscard]] SceneObject& Muzzle() const { return shootPoint ? *shootPoint : GetObject(); }

private:
    void OnPhysicsStep(float seconds) override;
    bool AttackAction() override;
    [[nodiscard]] Vec3 ShotDestination(const SceneObject& car) const;

    /// km/h
    float projectileSpeed = 1;
    Ref<SceneObject> shootPoint;
    bool isPredictShot = false;

    /// Metres above the car's origin, which is on the ground.
    float aimHeight = 0;
    AssetRef projectile;
    Ref<EnemyAnimRangeAttack> animRangeAttack;

    ProjectileEnemyFactory* projectileEnemyFactory = nullptr;
    bool isFollowPlayer = false;
};

/// Fires from further muzzles as well.
class EnemyBulletAttackerMultishot final : public EnemyBulletAttacker {
public:
    static void Describe(Type<EnemyBulletAttackerMultishot>& type);

private:
    void SpawnProjectiles() override;

    std::vector<Ref<SceneObject>> bonusShootPoints;
};

/// Fires a row of projectiles along its aim.
class EnemyBulletAttackerQueue final : public EnemyBulletAttacker {
public:
    static void Describe(Type<EnemyBulletAttackerQueue>& type);

private:
    void SpawnProjectiles() override;

    int bulletsInQueue = 1;

    /// Metres from one to the next.
    float bulletOffsets = 0;
};

}  // namespace ossmark
