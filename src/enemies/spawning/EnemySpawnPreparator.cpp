/*
 * Shows a warning object for a while, then swaps it for the spawn effect and asks the factory for
 * the enemy at the marker's own place.
 */
#include "enemies/spawning/EnemySpawnPreparator.h"

#include "enemies/spawning/EnemyFactory.h"
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"

namespace ossmark {

void EnemySpawnPreparator::Describe(Type<EnemySpawnPreparator>& type) {
    type.Field("prepareObject", &EnemySpawnPreparator::prepareObject)
        .Field("onSpawnEffect", &EnemySpawnPreparator::onSpawnEffect);
}

void EnemySpawnPreparator::StartPreparation(float seconds, const AssetRef& enemy, int level) {
    // Kept in fields because Prepare reads them only after its wait.
    enemyRef = enemy;
    enemyLevel = level;
    StartRoutine(Prepare(seconds));
}

Routine EnemySpawnPreparator::Prepare(float seconds) {
    prepareObject->SetActive(true);
    onSpawnEffect->Hide();
    co_await Seconds{seconds};
    prepareObject->SetActive(false);
    onSpawnEffect->Show();
    // Raised even when Spawn returned null, so a listener always learns that the wait is over.
    OnSpawnEnemy.Raise(*this,
                       enemyFactory->Spawn(enemyRef, enemyLevel, GetObject().Position(), GetObject().Rotation()));
}

}  // namespace ossmark
