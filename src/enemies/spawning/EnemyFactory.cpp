/*
 * Gathers pool requests, turns them into object pools and hands out enemies and markers from them.
 * Construct has to come first, as it supplies the marker template and the cheats that later calls
 * read. Requests made through the waiting calls take effect in CreatePools, and until a template
 * has its pool, Spawn returns null for it.
 */
#include "enemies/spawning/EnemyFactory.h"

#include "enemies/spawning/EnemySpawnPreparator.h"
#include "enemies/unit/EnemyContainer.h"
#include "enemies/unit/EnemyController.h"
#include "enemies/unit/EnemyInterfaces.h"
#include "engine/content/Content.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "meta/cheats/CheatManager.h"

namespace ossmark {

void EnemyFactory::Construct(const VisualDatabase& visualDatabase, const CheatManager& cheats) {
    spawnPreparator = visualDatabase.spawnPreparaator;
    cheatManager = &cheats;
}

void EnemyFactory::AddToWaitingPool(const AssetRef& enemy, int preloadCount, int capacity) {
    if (!enemy) return;
    // The first request creates an entry of zeros to add to. Requests of 2 preloaded with capacity
    // 5 and 3 with capacity 5 end as 5 and 10.
    PoolCountData& waiting = waitingEnemyCounts[enemy];
    waiting.preloadCount += preloadCount;
    waiting.capacity += capacity;
}

void EnemyFactory::CreatePools() {
    for (const auto& [enemy, counts] : waitingEnemyCounts) Create(enemy, counts.preloadCount, counts.capacity);
    const int markers = std::exchange(spawnPreparatorCount, 0);
    // Markers share one pool whose capacity equals its preload.
    spawnPreparators = &CreatePool(spawnPreparator, markers, markers);
}

void EnemyFactory::Create(const AssetRef& enemy, int preloadCount, int capacity) {
    enemies[enemy] = &CreatePool(enemy, preloadCount, capacity);
}

ObjectPool& EnemyFactory::CreatePool(const AssetRef& source, int preloadCount, int capacity) {
    SceneObject& prefab = enemyContainer.GetWorld().GetContent().LoadTemplate(source);
    // The pool is created on the container's object, the same one whose active state CanSpawn
    // checks.
    return ObjectPool::Create(enemyContainer.GetObject(), prefab, preloadCount, capacity);
}

bool EnemyFactory::CanSpawn() const {
    return enemyContainer.GetObject().IsActive();
}

ObjectPool* EnemyFactory::GetPool(const AssetRef& enemy) const {
    const auto found = enemies.find(enemy);
    return found == enemies.end() ? nullptr : found->second.Get();
}

SceneObject* EnemyFactory::GetPrefab(const AssetRef& enemy) const {
    const ObjectPool* pool = GetPool(enemy);
    return pool ? pool->prefab.Get() : nullptr;
}

EnemySpawnPreparator* EnemyFactory::SpawnPreparator(const Vec3& position, const Quat& rotation) {
    const SceneObject* marker = spawnPreparators && CanSpawn() ? spawnPreparators->Spawn(position, rotation) : nullptr;
    return marker ? &marker->Require<EnemySpawnPreparator>() : nullptr;
}

EnemyController* EnemyFactory::Spawn(const AssetRef& enemy, int level, const Vec3& position, const Quat& rotation) {
    ObjectPool* pool = GetPool(enemy);
    const SceneObject* object = pool && CanSpawn() ? pool->Spawn(position, rotation) : nullptr;
    // Reached without a pool for the template, with the container inactive, or when the pool gave
    // nothing, so callers must expect null.
    if (!object) return nullptr;
    // An override of 0 means that the cheat is off and the caller's level stands.
    if (cheatManager->EnemyOverriddenLevel() != 0) level = cheatManager->EnemyOverriddenLevel();
    for (IAssetRefOwner* owner : object->GetComponents<IAssetRefOwner>()) owner->SetAssetRef(enemy);
    // Done at every spawn, because a pooled object may have served at another level before.
    // EnemySkillMove takes its damage from this call.
    for (IEnemyLevel* scaled : object->GetComponents<IEnemyLevel>()) scaled->SetupLevel(level);
    return object->GetComponent<EnemyController>();
}

void EnemyFactory::Despawn(const AssetRef& enemy, SceneObject& object, float delay) {
    // An object whose template has no pool is left as it is.
    if (ObjectPool* pool = GetPool(enemy)) pool->Despawn(object, delay);
}

}  // namespace ossmark
