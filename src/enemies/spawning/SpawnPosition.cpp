/*
 * Places spawn markers on request, up to the number a caller still wants. A point scatters its
 * markers round its object. A group passes the same order and the same running count to its points
 * in turn.
 */
#include "enemies/spawning/SpawnPosition.h"

#include "enemies/spawning/EnemyFactory.h"
#include "enemies/spawning/EnemySpawnPreparator.h"
#include "enemies/spawning/SpawnConditions.h"
#include "engine/content/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

constexpr float walkableSearchDistance = 3;

}  // namespace

void SpawnPoint::Describe(Type<SpawnPoint>& type) {
    type.Field("spawnArea", &SpawnPoint::spawnArea)
        .Field("spawnAmount", &SpawnPoint::spawnAmount)
        .Field("activateCondition", &SpawnPoint::activateCondition);
}

void SpawnPoint::OnCreate() {
    if (activateCondition) activateCondition->OnStart();
}

int SpawnPoint::Spawn(const SpawnOrder& order, int& required) {
    // An unmet condition leaves `required` untouched, so a group can hand the rest to its next
    // point.
    if (activateCondition && !activateCondition->IsConditionReached()) return 0;
    int count = 0;
    // With 5 required and a spawnAmount of 3, this places 3, leaves 2 in `required` and returns 3.
    for (; required > 0 && count < spawnAmount; --required, ++count) SpawnOnce(order);
    return count;
}

void SpawnPoint::SpawnOnce(const SpawnOrder& order) {
    Vec3 position = GetObject().Position();
    position.x += GetRandom().Range(-spawnArea, spawnArea);
    position.z += GetRandom().Range(-spawnArea, spawnArea);
    // Snaps to the navigation mesh where a spot is found nearby, and otherwise keeps the scattered
    // position.
    position = GetWorld().Get<Navigation>().SamplePosition(position, walkableSearchDistance).value_or(position);
    if (EnemySpawnPreparator* marker = enemyFactory->SpawnPreparator(position, GetObject().Rotation())) {
        marker->StartPreparation(order.prepareSeconds, order.enemy, order.level);
    }
}

void SpawnGroup::OnCreate() {
    for (SpawnPoint* point : GetObject().GetComponentsInChildren<SpawnPoint>()) childPoints.emplace_back(point);
}

int SpawnGroup::Spawn(const SpawnOrder& order, int& required) {
    int count = 0;
    for (const Ref<SpawnPoint>& point : childPoints) {
        // Points of 3 and 4 share an order for 5 as 3 and 2.
        if (point && required > 0) count += point->Spawn(order, required);
    }
    return count;
}

}  // namespace ossmark
