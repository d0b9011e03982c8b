#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class DamageCollider;
class EnemyAnimationController;
class EnemyBulletAttacker;
class EnemyMove;
class ParticleSystem;
class StateMachineHelper;

/// What the events of a melee animation call. A swing ends with the animated model, or with the enemy's control.
class EnemyAnimAttackCollider final : public Component {
public:
    static void Describe(Type<EnemyAnimAttackCollider>& type);

    void SwingStarted() { isAttackStarted = true; }
    void ActivateCollider();
    void DeactivateCollider();
    void OnAttackEnd();
    void Stand();

private:
    void OnEnable() override;
    void OnDisable() override { DropSwing(); }
    void OnPhysicsStep(float seconds) override;
    void DropSwing();

    Ref<EnemyAnimationController> animationController;
    Ref<DamageCollider> damageCollider;
    Ref<StateMachineHelper> statemachineHelper;
    Ref<EnemyMove> moveComponent;

    /// Gives up a swing whose target has left before it lands.
    bool canStopOnPrepare = false;
    bool isAttackStarted = false;
};

/// What the events of a shooting animation call.
class EnemyAnimRangeAttack final : public Component {
public:
    static void Describe(Type<EnemyAnimRangeAttack>& type);

    void StartPrepare();
    void Shoot();
    void EndAttack();
    void StopEffects();

private:
    Ref<ParticleSystem> prepareEffect;
    Ref<ParticleSystem> muzzleFlash;
    Ref<EnemyBulletAttacker> bulletAttacker;
    Ref<StateMachineHelper> stateMachineHelper;
};

}  // namespace ossmark
