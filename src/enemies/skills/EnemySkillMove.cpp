/*
 * Carries a moving skill from cast to end. CastSkill aims and enters Prepare, the physics step
 * then re-aims or moves according to currentState, and OnSkillEnded puts the enemy back to normal.
 * Derived skills supply the aiming, the movement, the marks and the reaction to each state, and
 * they share direction, damageObject and animator with this code.
 */
#include "enemies/skills/EnemySkillMove.h"

#include "enemies/attacks/DamageCollider.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "enemies/movement/PushBackable.h"
#include "enemies/movement/StateMachineHelper.h"
#include "enemies/unit/EnemyController.h"
#include "enemies/unit/EnemyData.h"
#include "enemies/unit/HidenOutRangeObject.h"
#include "engine/content/Type.h"
#include "engine/navigation/NavMeshAgent.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {

void EnemySkillMove::Describe(Type<EnemySkillMove>& type) {
    type.Base<EnemySkill>()
        .Field("skillCastRange", &EnemySkillMove::skillCastRange)
        .Field("damage", &EnemySkillMove::damage)
        .Field("isUpdateDirectionInPrepare", &EnemySkillMove::isUpdateDirectionInPrepare)
        .Field("damageObject", &EnemySkillMove::damageObject)
        .Operation("CastSkill", &EnemySkillMove::CastSkill);
}

void EnemySkillMove::OnCreate() {
    controller = &GetObject().Require<EnemyController>();
    animator = &GetObject().Require<EnemyAnimationController>();
    damageObject->SetDamage(damage);
    HideMarks();
}

void EnemySkillMove::SetupLevel(int enemyLevel) {
    const auto* data = GetObject().GetComponent<EnemyData>();
    // The damage set in the content stays when there is no EnemyData, or when it has no value for
    // this level.
    if (data) damage = data->SkillDamage(enemyLevel).value_or(damage);
    // Asks the virtual Damage(), not the field, so that a derived skill's multiplier reaches the
    // damage zone too.
    damageObject->SetDamage(Damage());
}

bool EnemySkillMove::IsInRange() const {
    return controller->IsTargetBetween(skillCastRange);
}

void EnemySkillMove::CastSkill() {
    if (!CanUseSkill()) return;
    EnableCulling(false);
    // Must come before Prepare, since re-aiming during Prepare is optional and a skill without it
    // keeps this first aim.
    Aim();
    cooldown.StartCoolDown(*this);
    animator->SetSkillActive(true);
    OnStateChanged(SkillStates::Prepare);
}

void EnemySkillMove::OnPhysicsStep(float seconds) {
    if (currentState == SkillStates::Active) Move(seconds);
    if (currentState == SkillStates::Prepare && isUpdateDirectionInPrepare && controller->HasTarget()) Aim();
}

void EnemySkillMove::OnSkillEnded() {
    // Set directly, not through OnStateChanged, so the skill can be ended from any state without a
    // derived class's transition checks refusing it.
    currentState = SkillStates::Waiting;
    HideMarks();
    damageObject->ChangeActivity(false);
    animator->SetSkillActive(false);
    EnableCulling(true);
    EnableKnockBack(true);
    EnableAgent(true);
}

void EnemySkillMove::Reset() {
    EnemySkill::Reset();
    OnSkillEnded();
}

void EnemySkillMove::EnableAgent(bool enabled) {
    if (auto* agent = GetObject().GetComponent<NavMeshAgent>())
        agent->SetEnabled(enabled && controller->Receiver().IsAlive());
}

void EnemySkillMove::EnableKnockBack(bool enabled) {
    if (auto* pushBackable = GetObject().GetComponent<PushBackable>()) pushBackable->SetEnabled(enabled);
}

void EnemySkillMove::EnableCulling(bool enabled) {
    GetObject().Require<HidenOutRangeObject>().SetEnabled(enabled);
}

void EnemySkillMove::SendSkillEnd() {
    if (auto* helper = GetObject().GetComponent<StateMachineHelper>()) helper->TriggerCustomEvent("SkillEnd");
}

}  // namespace ossmark
