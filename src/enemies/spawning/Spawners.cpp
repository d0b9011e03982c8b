/*
 * Spawns enemies at fixed places, by two routes. SpawnerController polls its condition each frame
 * and has SpawnEnemy create enemies directly through the factory. SpawnPointControlPosition places
 * a marker first, then ties its condition to that marker and, once the marker has delivered, to
 * the enemy itself. The spawners reserve what they need from the factory when they are created.
 */
#include "enemies/spawning/Spawners.h"

#include "enemies/spawning/EnemyFactory.h"
#include "enemies/spawning/EnemySpawnPreparator.h"
#include "enemies/spawning/SpawnConditions.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"

namespace ossmark {

void SpawnEnemy::Describe(Type<SpawnEnemy>& type) {
    type.Field("enemyRef", &SpawnEnemy::enemyRef).Field("spawnAmount", &SpawnEnemy::spawnAmount);
}

void SpawnEnemy::OnCreate() {
    enemyFactory->AddToWaitingPool(enemyRef, spawnAmount, spawnAmount);
    enemyFactory->AddToWaitingPreparatorPool(spawnAmount);
}

bool SpawnEnemy::CanSpawn() const {
    return enemyFactory->CanSpawn();
}

void SpawnEnemy::Spawn() {
    for (int i = 0; i < spawnAmount; ++i)
        enemyFactory->Spawn(enemyRef, 1, GetObject().Position(), GetObject().Rotation());
}

void SpawnerController::Describe(Type<SpawnerController>& type) {
    type.Field("condition", &SpawnerController::condition).Field("enemy", &SpawnerController::enemy);
}

void SpawnerController::OnFirstFrame() {
    // Only references left empty in the content are looked up on the object. The condition starts
    // after that, so a set one and a found one are treated alike.
    if (!enemy) enemy = &GetObject().Require<SpawnEnemy>();
    if (!condition) condition = &GetObject().Require<SpawnConditionBase>();
    condition->OnStart();
}

void SpawnerController::OnFrame(float) {
    // The factory is asked first, so the condition is not evaluated while the factory refuses.
    if (condition && enemy->CanSpawn() && condition->IsConditionReached()) Spawn();
}

void SpawnerController::Spawn() {
    enemy->Spawn();
    // Runs after the enemies are requested, which lets the condition react to each spawn before
    // the next frame asks it again.
    condition->PostSpawnAction();
}

void SpawnPointControlPosition::Describe(Type<SpawnPointControlPosition>& type) {
    type.Field("enemyRef", &SpawnPointControlPosition::enemyRef)
        .Field("enemyLevel", &SpawnPointControlPosition::enemyLevel)
        .Field("prepareSec", &SpawnPointControlPosition::prepareSec)
        .Field("bonusCondition", &SpawnPointControlPosition::bonusCondition);
}

void SpawnPointControlPosition::OnCreate() {
    conditionAssociated = &GetObject().Require<SpawnConditionAssociateEnemyDied>();
    conditionPlayerDist = &GetObject().Require<SpawnConditionOutPlayerDistance>();
    enemyFactory->AddToWaitingPool(enemyRef, 1, 1);
    enemyFactory->AddToWaitingPreparatorPool(1);
}

void SpawnPointControlPosition::OnFrame(float) {
    // Both conditions must hold. The optional bonus condition can only hold a spawn back, never
    // cause one alone.
    if (!conditionAssociated->IsConditionReached() || !conditionPlayerDist->IsConditionReached()) return;
    if (!bonusCondition || bonusCondition->IsConditionReached()) Spawn();
}

void SpawnPointControlPosition::Spawn() {
    if (!enemyRef) return;
    EnemySpawnPreparator* marker = enemyFactory->SpawnPreparator(GetObject().Position(), GetObject().Rotation());
    if (!marker) return;
    // Subscribing before the preparation starts means that no spawn raised from then on is missed.
    markerSpawned = marker->OnSpawnEnemy.Subscribe(
        [this](EnemySpawnPreparator&, EnemyController* guard) { ResetupAssociatedes(guard); });
    marker->StartPreparation(prepareSec, enemyRef, enemyLevel);
    conditionAssociated->SetupAssociatedPreparator(marker);
}

void SpawnPointControlPosition::ResetupAssociatedes(EnemyController* guard) {
    // One delivery is all this point waits for, so the marker's later spawns no longer reach it.
    markerSpawned.Reset();
    conditionAssociated->SetupAssociatedEnemy(guard);
}

}  // namespace ossmark
