#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class ObjectPool;

/// The scene object under which the projectile pools live.
class ProjectileContainer final : public Component {};

/// One pool for each projectile or effect template of a mission.
class ProjectileFactory {
public:
    explicit ProjectileFactory(ProjectileContainer& projectileContainer) : projectileContainer(projectileContainer) {}

    /// Makes all the copies now. When they are all out, the oldest is reused. A second call replaces the pool.
    void Create(const AssetRef& asset, int poolSize);

    /// Throws std::logic_error for a template that has no pool.
    SceneObject& Spawn(const AssetRef& asset, const Vec3& position, const Quat& rotation);
    void Despawn(const AssetRef& asset, SceneObject& object, float delay = 0);

    /// Spawns an effect that follows `holder`, and returns it after `seconds`.
    void SpawnOn(const AssetRef& asset, SceneObject& holder, float seconds);

private:
    [[nodiscard]] ObjectPool& PoolOf(const AssetRef& asset) const;

    ProjectileContainer& projectileContainer;
    std::map<AssetRef, Ref<ObjectPool>> projectiles;
};

}  // namespace ossmark
