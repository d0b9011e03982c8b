#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

// Spawners that stand at one place and look after one kind of enemy.
namespace ossmark {

class EnemyController;
class EnemyFactory;
class SpawnConditionAssociateEnemyDied;
class SpawnConditionBase;
class SpawnConditionOutPlayerDistance;

/// Puts enemies of level 1 at its object, without a marker. With no controller it only reserves them in the pool.
class SpawnEnemy final : public Component {
public:
    static void Describe(Type<SpawnEnemy>& type);
    void Construct(EnemyFactory& factory) { enemyFactory = &factory; }

    [[nodiscard]] bool CanSpawn() const;
    void Spawn();

private:
    void OnCreate() override;

    AssetRef enemyRef;
    int spawnAmount = 1;
    EnemyFactory* enemyFactory = nullptr;
};

/// Runs a SpawnEnemy whenever a condition holds. Both are taken from its own object unless they are set.
class SpawnerController final : public Component {
public:
    static void Describe(Type<SpawnerController>& type);

    void Spawn();

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    Ref<SpawnConditionBase> condition;
    Ref<SpawnEnemy> enemy;
};

/// A guard point: keeps one enemy on station, and replaces it once it has died and the car is far away.
class SpawnPointControlPosition final : public Component {
public:
    static void Describe(Type<SpawnPointControlPosition>& type);
    void Construct(EnemyFactory& factory) { enemyFactory = &factory; }

    void Spawn();

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void ResetupAssociatedes(EnemyController* guard);

    AssetRef enemyRef;
    int enemyLevel = 1;
    float prepareSec = 0;
    Ref<SpawnConditionBase> bonusCondition;
    Ref<SpawnConditionAssociateEnemyDied> conditionAssociated;
    Ref<SpawnConditionOutPlayerDistance> conditionPlayerDist;
    Subscription markerSpawned;
    EnemyFactory* enemyFactory = nullptr;
};

}  // namespace ossmark
