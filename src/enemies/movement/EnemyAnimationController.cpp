/*
 * Turns events from an enemy's health, death, control and movement into animator parameters. The
 * subscriptions are made once in OnCreate, and the handlers write through Set, which drops the
 * value when there is no animator.
 */
#include "enemies/movement/EnemyAnimationController.h"

#include "enemies/movement/EnemyMove.h"
#include "enemies/movement/StateMachineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"

namespace ossmark {

void EnemyAnimationController::Describe(Type<EnemyAnimationController>& type) {
    type.Field("animator", &EnemyAnimationController::animator)
        .Operation("OnAttack", &EnemyAnimationController::OnAttack);
}

void EnemyAnimationController::OnCreate() {
    const SceneObject& enemy = GetObject();
    Listen(enemy.Require<DamageReceiver>().OnDie, &EnemyAnimationController::OnDie);
    Listen(enemy.Require<Health>().OnHPChanged, &EnemyAnimationController::OnHPChanged);
    Listen(enemy.Require<StateMachineHelper>().OnControlStateChanged, &EnemyAnimationController::OnControlStateChanged);
    // EnemyMove is optional, unlike the three components above. Without it isStand keeps its
    // initial true.
    if (auto* move = enemy.GetComponent<EnemyMove>())
        Listen(move->OnMovingChanged, &EnemyAnimationController::OnMovingChanged);
}

void EnemyAnimationController::OnSpawn() {
    if (animator) animator->Rewind();
}

void EnemyAnimationController::OnMovingChanged(bool moving) {
    // Stored as well as sent, because RagdollHelper has ResendIsMove repeat it when the animated
    // model comes back.
    isStand = !moving;
    ResendIsMove();
}

float EnemyAnimationController::ClipLength(std::string_view clip) const {
    // Zero also stands for a missing animator, so a caller must not divide by the result
    // unchecked.
    return animator ? animator->ClipLength(clip) : 0;
}

void EnemyAnimationController::Set(std::string_view parameter, float value) {
    if (animator) animator->SetFloat(parameter, value);
}

}  // namespace ossmark
