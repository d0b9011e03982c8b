/*
 * Ties an enemy's parts together over its pooled lives. Each spawn resets its layer, home position
 * and hiding state and then announces it. Hits and death from the damage receiver are passed on as
 * static events that carry the enemy, so listeners need not subscribe to each one. Distance checks
 * measure against the player's current car or against the home position.
 */
#include "enemies/unit/EnemyController.h"

#include "enemies/movement/EnemyMove.h"
#include "enemies/unit/Destroyable.h"
#include "enemies/unit/HidenOutRangeObject.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

SceneObject* PlayerTargetSearcher::GetTarget() const {
    // Asked afresh on each call, so a change of car is followed without any update here.
    return carProvider.GetCurrentCar();
}

void EnemyController::Describe(Type<EnemyController>& type) {
    type.Field("spotDistance", &EnemyController::spotDistance)
        .Field("runDistance", &EnemyController::runDistance)
        .Field("targetHolder", &EnemyController::targetHolder)
        .Operation("IsTargetInDistance",
                   static_cast<bool (EnemyController::*)(float) const>(&EnemyController::IsTargetInDistance))
        .Operation("IsTargetBetween", &EnemyController::IsTargetBetween)
        .Operation("IsOutOfRunDistance", &EnemyController::IsOutOfRunDistance)
        .Operation("GetDistanceToStartPosition", &EnemyController::GetDistanceToStartPosition)
        .Operation("SpotDistance", &EnemyController::SpotDistance)
        .Operation("LookAtTarget", &EnemyController::LookAtTarget);
}

void EnemyController::Construct(CarProvider& carProvider) {
    if (!searcher) searcher.emplace(carProvider);
}

void EnemyController::OnCreate() {
    damageReceiver = &GetObject().Require<DamageReceiver>();
    destroyable = &GetObject().Require<Destroyable>();
    hideComponent = &GetObject().Require<HidenOutRangeObject>();
    startPosition = GetObject().Position();
    Listen(damageReceiver->OnDie, &EnemyController::OnDie);
    Listen(damageReceiver->OnHit, [this](float damage, DamageType type) { OnEnemyHit.Raise(*this, damage, type); });
}

void EnemyController::OnEnable() {
    GetObject().layer = GetWorld().GetContent().LayerNamed("Enemy");
}

void EnemyController::OnSpawn() {
    GetObject().layer = GetWorld().GetContent().LayerNamed("Enemy");
    // A pooled object is reused elsewhere, so the position taken at creation no longer serves as
    // home for this life.
    startPosition = GetObject().Position();
    hideComponent->SetInitActivity();
    OnEnemySpawned.Raise(*this);
}

void EnemyController::OnDie(float) {
    // Movement is optional, and is only stopped if it is still enabled.
    if (auto* move = GetObject().GetComponent<EnemyMove>(); move && move->IsEnabled()) move->Disable();
    // Takes the body out of EnemyContainer's queries before the death is announced, so listeners
    // that search for enemies do not find this one.
    GetObject().layer = GetWorld().GetContent().LayerNamed("DeadEnemy");
    OnEnemyDied.Raise(*this);
    // Started last, so listeners have heard of the death before the return to the pool is
    // scheduled.
    destroyable->StartDestroyTimer();
}

bool EnemyController::IsTargetBetween(const Vec2& leastAndMost) const {
    const SceneObject* target = Target();
    if (!target) return false;
    const float metres = distance(GetObject().Position(), target->Position());
    // For limits of 5 and 10, distances of 5 and 10 both pass and 10.1 fails.
    return leastAndMost.x <= metres && metres <= leastAndMost.y;
}

void EnemyController::LookAtTarget() {
    if (const SceneObject* target = Target()) GetObject().LookAt(target->Position());
}

float EnemyController::GetDistanceToStartPosition() const {
    // A straight line in three dimensions, so height counts towards leaving the run distance too.
    return distance(GetObject().Position(), startPosition);
}

}  // namespace ossmark
