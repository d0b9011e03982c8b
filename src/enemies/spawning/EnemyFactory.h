#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace ossmark {

class CheatManager;
class EnemyContainer;
class EnemyController;
class EnemySpawnPreparator;
class ObjectPool;
class SceneObject;
class VisualDatabase;

struct PoolCountData {
    bool operator==(const PoolCountData&) const = default;

    int preloadCount = 0;
    int capacity = 0;
};

/// A mission's pools of enemies and spawn markers. Spawners ask for what they need while the mission loads, so that
/// nothing is created during play.
class EnemyFactory {
public:
    explicit EnemyFactory(EnemyContainer& enemyContainer) : enemyContainer(enemyContainer) {}
    void Construct(const VisualDatabase& visualDatabase, const CheatManager& cheats);

    /// Requests for the same template add up.
    void AddToWaitingPool(const AssetRef& enemy, int preloadCount, int capacity);
    void AddToWaitingPreparatorPool(int count) { spawnPreparatorCount += count; }

    void CreatePools();
    void Create(const AssetRef& enemy, int preloadCount, int capacity);

    /// None for a template without a pool.
    [[nodiscard]] ObjectPool* GetPool(const AssetRef& enemy) const;
    [[nodiscard]] SceneObject* GetPrefab(const AssetRef& enemy) const;

    EnemySpawnPreparator* SpawnPreparator(const Vec3& position, const Quat& rotation);
    EnemyController* Spawn(const AssetRef& enemy, int level, const Vec3& position, const Quat& rotation);
    void Despawn(const AssetRef& enemy, SceneObject& object, float delay);

    /// False while a cheat has switched the enemies off: one that came then could not be set up.
    [[nodiscard]] bool CanSpawn() const;

private:
    ObjectPool& CreatePool(const AssetRef& source, int preloadCount, int capacity);

    EnemyContainer& enemyContainer;
    std::map<AssetRef, PoolCountData> waitingEnemyCounts;
    std::map<AssetRef, Ref<ObjectPool>> enemies;
    int spawnPreparatorCount = 0;
    Ref<ObjectPool> spawnPreparators;
    AssetRef spawnPreparator;
    const CheatManager* cheatManager = nullptr;
};

}  // namespace ossmark
