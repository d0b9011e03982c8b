#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

class ProjectileContainer;
class ProjectileEnemyBase;

/// A mission's enemy projectiles: one growing pool for each template, made at its first shot.
class ProjectileEnemyFactory {
public:
    static constexpr int startProjAmount = 10;
    static constexpr int maxProjAmount = 50;
    static constexpr int projIncrease = 15;

    explicit ProjectileEnemyFactory(ProjectileContainer& projectileContainer)
        : projectileContainer(projectileContainer) {}

    /// `speed` is in m/s. None when the pool gave no object.
    ProjectileEnemyBase* Shoot(const AssetRef& projectile, float damage, float speed, const SceneObject& muzzle);
    ProjectileEnemyBase* Shoot(const AssetRef& projectile, float damage, float speed, const Vec3& position,
                               const Quat& rotation);
    void Despawn(const AssetRef& projectile, SceneObject& object, float delay = 0);

private:
    ObjectPool& PoolWithRoom(const AssetRef& projectile);

    ProjectileContainer& projectileContainer;
    std::map<AssetRef, Ref<ObjectPool>> projectiles;
};

}  // namespace ossmark
