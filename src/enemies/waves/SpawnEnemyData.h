#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class SpawnPosition;

using SpawnPositions = std::vector<Ref<SpawnPosition>>;

/// So many enemies of one template, as a part of a wave or of a timed group.
struct SpawnEnemyData {
    static void Describe(Type<SpawnEnemyData>& type);

    void Spawn(const SpawnPositions& wavePoints, int waveLevel, float prepareSeconds) const;

    /// Goes round the points until all are placed or no point takes any more.
    void SpawnOnPositions(const SpawnPositions& points, int level, float prepareSeconds) const;

    AssetRef enemyRef;
    int spawnAmount = 0;

    /// 0 and none stand for the wave's.
    int enemyLevel = 0;
    SpawnPositions spawnPositions;
};

}  // namespace ossmark
