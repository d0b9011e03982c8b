/*
 * Adds the spawning and wave components to the type registry, grouped as spawners with their
 * marker, spawn conditions, and wave managers with their reactors. Only concrete classes are
 * listed: SpawnPosition is abstract and stays out, while SpawnPoint and SpawnGroup go in. A new
 * component needs its own entry to be registered here.
 */
#include "enemies/spawning/SpawningTypes.h"

#include "enemies/spawning/EnemySpawnPreparator.h"
#include "enemies/spawning/SpawnConditions.h"
#include "enemies/spawning/SpawnPosition.h"
#include "enemies/spawning/Spawners.h"
#include "enemies/waves/SpawnManagerTime.h"
#include "enemies/waves/SpawnManagerWaves.h"
#include "enemies/waves/WaveReactors.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {

void AddSpawningTypes(TypeRegistry& types) {
    types.Add<EnemySpawnPreparator, SpawnPoint, SpawnGroup, SpawnEnemy, SpawnerController, SpawnPointControlPosition>();
    types
        .Add<SpawnConditionInstant, SpawnConditionTimer, SpawnConditionEnemiesAlive, SpawnConditionEnemiesKilled,
             SpawnConditionInPlayerDistance, SpawnConditionOutPlayerDistance, SpawnConditionMixOr, SpawnConditionMixAnd,
             SpawnConditionWaveStarted, SpawnConditionAssociateEnemyDied, SpawnConditionInCameraView>();
    types.Add<SpawnManagerWaves, SpawnManagerTime, OnWaveActivateChanger, OnWaveDeactivator, OnWaveRemovable>();
}

}  // namespace ossmark
