#pragma once

#include "enemies/CoolDown.h"
#include "enemies/waves/SpawnEnemyData.h"

namespace ossmark {

/// A group that comes again each time its timer ends.
class SpawnTimeData {
public:
    static void Describe(Type<SpawnTimeData>& type);

    void OnGameStart(Component& host);
    void Spawn();

private:
    void OnTimerChanged(bool running);

    CoolDown timer;
    bool isInfinityLoop = false;
    int loopCount = 1;
    float enemyPrepareTime = 0;
    SpawnPositions goupSpawnPoints;
    int enemiesLevel = 1;
    std::vector<SpawnEnemyData> enemies;
    Component* parent = nullptr;
    int spawnedLoopsCount = 0;
};

/// Spawns timed groups. It asks for no pools: a wave or a SpawnEnemy has to reserve its enemies and their markers.
class SpawnManagerTime final : public Component {
public:
    static void Describe(Type<SpawnManagerTime>& type);

private:
    void OnFirstFrame() override;

    std::vector<SpawnTimeData> spawnDatas;
};

}  // namespace ossmark
