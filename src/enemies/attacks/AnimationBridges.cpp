/*
 * Passes the events of attack animations on to the parts that carry them out. In a melee swing,
 * isAttackStarted is set by SwingStarted, lets ActivateCollider switch the damage zone on, and is
 * cleared by OnAttackEnd or DropSwing. In a ranged attack, StartPrepare, Shoot and EndAttack run
 * the particle effects and the bullet attacker in step with the animation.
 */
#include "enemies/attacks/AnimationBridges.h"

#include "enemies/attacks/DamageCollider.h"
#include "enemies/attacks/EnemyBulletAttacker.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "enemies/movement/EnemyMove.h"
#include "enemies/movement/StateMachineHelper.h"
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"

namespace ossmark {

void EnemyAnimAttackCollider::Describe(Type<EnemyAnimAttackCollider>& type) {
    using Self = EnemyAnimAttackCollider;
    type.Field("animationController", &Self::animationController)
        .Field("damageCollider", &Self::damageCollider)
        .Field("statemachineHelper", &Self::statemachineHelper)
        .Field("moveComponent", &Self::moveComponent)
        .Field("canStopOnPrepare", &Self::canStopOnPrepare)
        .Operation("SwingStarted", &Self::SwingStarted)
        .Operation("ActivateCollider", &Self::ActivateCollider)
        .Operation("DeactivateCollider", &Self::DeactivateCollider)
        .Operation("OnAttackEnd", &Self::OnAttackEnd)
        .Operation("Stand", &Self::Stand);
}

void EnemyAnimAttackCollider::OnEnable() {
    if (!statemachineHelper) return;
    // The value is ignored, so a change of control in either direction drops the swing.
    ListenWhileEnabled(statemachineHelper->OnControlStateChanged, [this](bool) { DropSwing(); });
}

void EnemyAnimAttackCollider::OnPhysicsStep(float) {
    // Waits while the zone can deal damage or the target is still within its probe; otherwise the
    // swing ends as if the animation had finished it.
    if (!isAttackStarted || !canStopOnPrepare || damageCollider->CanDealDamage() || damageCollider->IsTargetInRange())
        return;
    DeactivateCollider();
    OnAttackEnd();
}

void EnemyAnimAttackCollider::ActivateCollider() {
    // An animation event can still arrive after the swing was dropped. Without this check it would
    // switch the zone on with no swing under way.
    if (isAttackStarted) damageCollider->ChangeActivity(true);
}

void EnemyAnimAttackCollider::DeactivateCollider() {
    damageCollider->ChangeActivity(false);
}

void EnemyAnimAttackCollider::OnAttackEnd() {
    if (statemachineHelper) statemachineHelper->TriggerCustomEvent("AttackEnded");
    animationController->OnEndAttack();
    isAttackStarted = false;
}

void EnemyAnimAttackCollider::Stand() {
    moveComponent->Stand();
}

void EnemyAnimAttackCollider::DropSwing() {
    // Unlike OnAttackEnd, this tells neither the state machine nor the animation controller. The
    // exchange clears the flag first, so a second call does nothing.
    if (std::exchange(isAttackStarted, false) && damageCollider) DeactivateCollider();
}

void EnemyAnimRangeAttack::Describe(Type<EnemyAnimRangeAttack>& type) {
    using Self = EnemyAnimRangeAttack;
    type.Field("prepareEffect", &Self::prepareEffect)
        .Field("muzzleFlash", &Self::muzzleFlash)
        .Field("bulletAttacker", &Self::bulletAttacker)
        .Field("stateMachineHelper", &Self::stateMachineHelper)
        .Operation("StartPrepare", &Self::StartPrepare)
        .Operation("Shoot", &Self::Shoot)
        .Operation("EndAttack", &Self::EndAttack);
}

void EnemyAnimRangeAttack::StartPrepare() {
    if (prepareEffect) prepareEffect->Play();
}

void EnemyAnimRangeAttack::Shoot() {
    if (prepareEffect) prepareEffect->Stop();
    if (muzzleFlash) muzzleFlash->Play();
    // With a target, this call triggers "AttackEnded" itself; without one, the state machine hears
    // it from EndAttack.
    bulletAttacker->Shoot();
}

void EnemyAnimRangeAttack::EndAttack() {
    bulletAttacker->EndShot();
    stateMachineHelper->TriggerCustomEvent("AttackEnded");
}

// EnemyBulletAttacker::OnEndAttack calls this, also on despawn, so that the effects do not play on
// after the attack.
void EnemyAnimRangeAttack::StopEffects() {
    if (prepareEffect) prepareEffect->Stop();
    if (muzzleFlash) muzzleFlash->Stop();
}

}  // namespace ossmark
