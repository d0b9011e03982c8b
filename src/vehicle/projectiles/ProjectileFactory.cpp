/*
 * Keeps a map from template address to object pool and routes every spawn and return through it.
 * Create must run for a template before anything else uses it. Whoever spawns an object must
 * return it under the same address.
 */
#include "vehicle/projectiles/ProjectileFactory.h"

#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"

namespace ossmark {

void ProjectileFactory::Create(const AssetRef& asset, int poolSize) {
    SceneObject& prefab = projectileContainer.GetWorld().GetContent().LoadTemplate(asset);
    projectiles[asset] = &ObjectPool::Create(projectileContainer.GetObject(), prefab, poolSize, poolSize);
}

SceneObject& ProjectileFactory::Spawn(const AssetRef& asset, const Vec3& position, const Quat& rotation) {
    SceneObject* object = PoolOf(asset).Spawn(position, rotation);
    if (!object) throw std::logic_error("The pool of " + asset.address + " is empty");
    return *object;
}

void ProjectileFactory::Despawn(const AssetRef& asset, SceneObject& object, float delay) {
    PoolOf(asset).Despawn(object, delay);
}

void ProjectileFactory::SpawnOn(const AssetRef& asset, SceneObject& holder, float seconds) {
    SceneObject& effect = Spawn(asset, holder.Position(), holder.Rotation());
    // Parented after it was spawned at the holder's pose, so it starts there and then moves along.
    effect.SetParent(&holder);
    Despawn(asset, effect, seconds);
}

ObjectPool& ProjectileFactory::PoolOf(const AssetRef& asset) const {
    const auto found = projectiles.find(asset);
    // A failed lookup throws here, so a missing Create shows up at once with the address in the
    // message.
    if (found == projectiles.end()) throw std::logic_error("No pool was created for " + asset.address);
    return *found->second;
}

}  // namespace ossmark
