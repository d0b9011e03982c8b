/*
 * Implements the conditions that decide whether a spawn may happen. Some keep state from global
 * enemy and wave events, to which they subscribe on their first frame, while others work out the
 * answer from positions when asked. PostSpawnAction prepares a condition for the next spawn, for
 * instance by clearing a kill count or passing the call on to the members of a mix.
 */
#include "enemies/spawning/SpawnConditions.h"

#include "enemies/spawning/EnemySpawnPreparator.h"
#include "enemies/unit/Destroyable.h"
#include "enemies/unit/EnemyController.h"
#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void SpawnConditionInstant::PostSpawnAction() {
    SpawnConditionBase::PostSpawnAction();
    // Answers false to whoever still asks this condition after its spawn.
    isSpawned = true;
    GetObject().Destroy();
}

void SpawnConditionTimer::Describe(Type<SpawnConditionTimer>& type) {
    type.Field("delay", &SpawnConditionTimer::delay);
}

void SpawnConditionTimer::OnFirstFrame() {
    Listen(delay.OnCoolDownChanged, [this](bool started) {
        if (started) OnConditionReach();
    });
}

void SpawnConditionTimer::Restart() {
    isEventInvoked = false;
    delay.StartCoolDown(*this);
}

void SpawnConditionEnemiesAlive::Describe(Type<SpawnConditionEnemiesAlive>& type) {
    type.Field("enemiesAliveCondition", &SpawnConditionEnemiesAlive::enemiesAliveCondition);
}

void SpawnConditionEnemiesAlive::OnFirstFrame() {
    Listen(EnemyController::OnEnemySpawned, [this](const EnemyController& enemy) {
        // An enemy handed out twice without dying is listed once, so its single death empties its
        // place. A counter would stay at 1.
        if (std::ranges::count(enemiesAlive, &enemy) == 0) enemiesAlive.push_back(&enemy);
    });
    Listen(EnemyController::OnEnemyDied, [this](const EnemyController& enemy) { std::erase(enemiesAlive, &enemy); });
    // Finds the enemies that were there before the listeners above. Disabled ones are left out, as
    // they are not in play.
    for (const EnemyController* enemy : GetWorld().SceneRoot().GetComponentsInChildren<EnemyController>()) {
        if (enemy->IsEnabled()) enemiesAlive.push_back(enemy);
    }
    // Set last, once the list is complete.
    isReady = true;
}

void SpawnConditionEnemiesKilled::Describe(Type<SpawnConditionEnemiesKilled>& type) {
    type.Field("killedRequiredCount", &SpawnConditionEnemiesKilled::killedRequiredCount);
}

void SpawnConditionEnemiesKilled::OnFirstFrame() {
    // Counts the death of any enemy, not only of those that this condition let in.
    Listen(EnemyController::OnEnemyDied, [this](EnemyController&) { ++killedCount; });
    isReady = true;
}

void SpawnConditionEnemiesKilled::PostSpawnAction() {
    SpawnConditionBase::PostSpawnAction();
    killedCount = 0;
}

void SpawnConditionOutPlayerDistance::Describe(Type<SpawnConditionOutPlayerDistance>& type) {
    type.Field("invertResult", &SpawnConditionOutPlayerDistance::invertResult)
        .Field("distanceRequired", &SpawnConditionOutPlayerDistance::distanceRequired);
}

bool SpawnConditionOutPlayerDistance::IsCar(bool outside) const {
    const SceneObject* car = carProvider->GetCurrentCar();
    if (!car) return false;
    // At a required distance of 20, a car at 25 is outside and one at exactly 20 is inside.
    const bool isOutside = distance(car->Position(), GetObject().Position()) > static_cast<float>(distanceRequired);
    // The car at 25 gives true for IsCar(true) and false for IsCar(false), and invertResult swaps
    // the two. The missing car above returns before this, so inversion never turns it into true.
    return (isOutside == outside) != invertResult;
}

void SpawnConditionMix::Describe(Type<SpawnConditionMix>& type) {
    type.Field("conditions", &SpawnConditionMix::conditions);
}

void SpawnConditionMix::OnStart() {
    SpawnConditionBase::OnStart();
    for (const auto& condition : conditions) {
        if (condition) condition->OnStart();
    }
}

void SpawnConditionMix::PostSpawnAction() {
    SpawnConditionBase::PostSpawnAction();
    for (const auto& condition : conditions) {
        // A member may destroy its own object here, as SpawnConditionInstant does, which is why
        // each use of the list checks the reference first.
        if (condition) condition->PostSpawnAction();
    }
}

bool SpawnConditionMix::AnyIs(bool reached) const {
    // A condition that has destroyed itself holds no more.
    return std::ranges::any_of(
        conditions, [&](const auto& condition) { return (condition && condition->IsConditionReached()) == reached; });
}

void SpawnConditionWaveStarted::Describe(Type<SpawnConditionWaveStarted>& type) {
    type.Field("waveNumber", &SpawnConditionWaveStarted::waveNumber);
}

void SpawnConditionWaveStarted::OnFirstFrame() {
    // Compared anew at each wave: with a waveNumber of 3, waves 1 and 2 give false and 3 or later
    // give true. A later start at wave 1 would make it false again.
    Listen(SpawnManagerWaves::OnWaveStarted, [this](int wave, bool) { isReached = wave >= waveNumber; });
}

void SpawnConditionAssociateEnemyDied::Describe(Type<SpawnConditionAssociateEnemyDied>& type) {
    type.Field("invertResult", &SpawnConditionAssociateEnemyDied::invertResult);
}

bool SpawnConditionAssociateEnemyDied::IsConditionReached() const {
    // Without inversion, an active enemy gives true == false, so the condition fails, and a
    // missing or inactive one gives false == false, so it holds. Inversion makes it hold only
    // while the associate is active.
    return (associated && associated->GetObject().IsActive()) == invertResult;
}

void SpawnConditionAssociateEnemyDied::SetupAssociatedEnemy(EnemyController* enemy) {
    associated = enemy;
    // Drops the former enemy's subscription, or its despawn would clear the new associate.
    despawned.Reset();
    if (!enemy) return;
    // Its next life out of the pool may be another post's.
    despawned = enemy->GetObject().Require<Destroyable>().OnReadyForDespawn.Subscribe(
        [this](SceneObject&, const AssetRef&) { SetupAssociatedEnemy(nullptr); });
}

void SpawnConditionAssociateEnemyDied::SetupAssociatedPreparator(EnemySpawnPreparator* marker) {
    associated = marker;
    // Markers are not watched for despawning, and a former enemy's despawn must no longer clear
    // this reference.
    despawned.Reset();
}

void SpawnConditionInCameraView::Describe(Type<SpawnConditionInCameraView>& type) {
    type.Field("invertResult", &SpawnConditionInCameraView::invertResult);
}

void SpawnConditionInCameraView::OnStart() {
    SpawnConditionBase::OnStart();
    usedCamera = Camera::Main(*this);
}

bool SpawnConditionInCameraView::IsConditionReached() const {
    // A guard point asks its extra condition without starting it.
    const Camera* camera = usedCamera ? usedCamera.Get() : Camera::Main(*this);
    const Vec3 point = camera ? camera->WorldToViewport(GetObject().Position()) : Vec3(0);
    // Viewport coordinates run from 0 to 1 across the screen, and z is positive in front of the
    // camera. Without a camera the zero point fails these tests, so it counts as out of view, and
    // inversion turns that into true.
    return (point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0) != invertResult;
}

}  // namespace ossmark
