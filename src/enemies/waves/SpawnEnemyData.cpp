/*
 * Turns one entry into a spawn order and offers it to the points, round after round. The entry's
 * own points and level win over those of its wave.
 */
#include "enemies/waves/SpawnEnemyData.h"

#include "base/Log.h"
#include "enemies/spawning/SpawnPosition.h"
#include "engine/content/Type.h"

namespace ossmark {

void SpawnEnemyData::Describe(Type<SpawnEnemyData>& type) {
    type.Field("enemyRef", &SpawnEnemyData::enemyRef)
        .Field("spawnAmount", &SpawnEnemyData::spawnAmount)
        .Field("enemyLevel", &SpawnEnemyData::enemyLevel)
        .Field("spawnPositions", &SpawnEnemyData::spawnPositions);
}

void SpawnEnemyData::Spawn(const SpawnPositions& wavePoints, int waveLevel, float prepareSeconds) const {
    if (!enemyRef) return;
    SpawnOnPositions(spawnPositions.empty() ? wavePoints : spawnPositions, enemyLevel == 0 ? waveLevel : enemyLevel,
                     prepareSeconds);
}

void SpawnEnemyData::SpawnOnPositions(const SpawnPositions& points, int level, float prepareSeconds) const {
    if (points.empty()) return LogError("Have not spawn points");
    const SpawnOrder order{enemyRef, level, prepareSeconds};
    // placed starts at 1 only to let the first round in. A round that places nothing ends the
    // loop, so full points, or a list of nothing but null ones, cannot keep it going.
    for (int required = spawnAmount, placed = 1; required > 0 && placed > 0;) {
        placed = 0;
        for (const Ref<SpawnPosition>& point : points) {
            if (point && required > 0) placed += point->Spawn(order, required);
        }
    }
}

}  // namespace ossmark
