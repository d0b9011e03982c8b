#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class EnemyFactory;
class SpawnConditionBase;

/// What a spawner asks of a place.
struct SpawnOrder {
    const AssetRef& enemy;
    int level;
    float prepareSeconds;
};

class SpawnPosition : public Component {
public:
    /// Places markers, takes their number off `required` and returns it.
    virtual int Spawn(const SpawnOrder& order, int& required) = 0;
};

/// Scatters markers in a square round its object.
class SpawnPoint final : public SpawnPosition {
public:
    static void Describe(Type<SpawnPoint>& type);
    void Construct(EnemyFactory& factory) { enemyFactory = &factory; }

    int Spawn(const SpawnOrder& order, int& required) override;
    void SpawnOnce(const SpawnOrder& order);

private:
    void OnCreate() override;

    /// Half the square's side.
    float spawnArea = 0;

    /// The most that one call places.
    int spawnAmount = 1;
    Ref<SpawnConditionBase> activateCondition;
    EnemyFactory* enemyFactory = nullptr;
};

/// The spawn points at and below its object, used in order.
class SpawnGroup final : public SpawnPosition {
public:
    int Spawn(const SpawnOrder& order, int& required) override;

private:
    void OnCreate() override;

    std::vector<Ref<SpawnPoint>> childPoints;
};

}  // namespace ossmark
