/*
 * Fires enemy projectiles from pools keyed by their template. Shoot finds or makes the pool,
 * spawns an object from it and then writes speed and damage, so a reused projectile takes the
 * values of its new shot.
 */
#include "enemies/attacks/ProjectileEnemyFactory.h"

#include "enemies/attacks/ProjectileEnemyBase.h"
#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "vehicle/projectiles/ProjectileFactory.h"

namespace ossmark {

ProjectileEnemyBase* ProjectileEnemyFactory::Shoot(const AssetRef& projectile, float damage, float speed,
                                                   const SceneObject& muzzle) {
    return Shoot(projectile, damage, speed, muzzle.Position(), muzzle.Rotation());
}

ProjectileEnemyBase* ProjectileEnemyFactory::Shoot(const AssetRef& projectile, float damage, float speed,
                                                   const Vec3& position, const Quat& rotation) {
    SceneObject* object = PoolWithRoom(projectile).Spawn(position, rotation);
    if (!object) return nullptr;
    auto& shot = object->Require<ProjectileEnemyBase>();
    shot.speed = speed;
    shot.SetDamage(damage);
    return &shot;
}

void ProjectileEnemyFactory::Despawn(const AssetRef& projectile, SceneObject& object, float delay) {
    // A template that was never shot has no pool, and the call then does nothing.
    if (const auto found = projectiles.find(projectile); found != projectiles.end())
        found->second->Despawn(object, delay);
}

ObjectPool& ProjectileEnemyFactory::PoolWithRoom(const AssetRef& projectile) {
    constexpr int leastRoom = 5;
    // Indexing adds an empty entry for a new template, which the block below fills.
    Ref<ObjectPool>& pool = projectiles[projectile];
    if (!pool) {
        SceneObject& prefab = projectileContainer.GetWorld().GetContent().LoadTemplate(projectile);
        pool = &ObjectPool::Create(projectileContainer.GetObject(), prefab, startProjAmount, maxProjAmount);
    }
    // Runs before the spawn to keep some room ahead of demand. At a capacity of 50, 45 spawned
    // objects change nothing, while 46 raise it to 65.
    if (pool->capacity - leastRoom < pool->Spawned()) pool->capacity += projIncrease;
    return *pool;
}

}  // namespace ossmark
