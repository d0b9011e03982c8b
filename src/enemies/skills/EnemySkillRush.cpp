/*
 * Charges in a straight line along a direction fixed while aiming. Active turns the damage zone
 * on, and each physics step then moves the enemy until the zone reports an impact or rushDistance
 * is used up. Both ways lead to Hit, which stops the damage and asks for Impact. The agent returns
 * at Impact, but knock back only at End.
 */
#include "enemies/skills/EnemySkillRush.h"

#include "enemies/attacks/DamageCollider.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/weapons/AimHelpers.h"

namespace ossmark {

namespace {

/// From the feet, the aim's ray would graze the ground and pass under the car.
constexpr float aimHeight = 0.7f;

void Show(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Show();
}

void Hide(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Hide();
}

}  // namespace

void EnemySkillRush::Describe(Type<EnemySkillRush>& type) {
    type.Base<EnemySkillMove>()
        .Field("rushDistance", &EnemySkillRush::rushDistance)
        .Field("rushSpeed", &EnemySkillRush::rushSpeed)
        .Field("fxCharge", &EnemySkillRush::fxCharge)
        .Field("fxDash", &EnemySkillRush::fxDash)
        .Field("fxHit", &EnemySkillRush::fxHit)
        .Field("aimHelper", &EnemySkillRush::aimHelper);
}

void EnemySkillRush::OnCreate() {
    EnemySkillMove::OnCreate();
    Listen(damageObject->OnDamageImpact, &EnemySkillRush::Hit);
    // A death in mid-rush goes through Reset to OnSkillEnded, which stops the movement and turns
    // the damage zone and the marks off.
    Listen(GetObject().Require<DamageReceiver>().OnDie, [this](float) { Reset(); });
}

void EnemySkillRush::Aim() {
    // With length 1, Move covers exactly rushSpeed * seconds metres per step.
    direction = Normalized(Flat(controller->Target()->Position() - GetObject().Position()));
    GetObject().LookAlong(direction);
    movedDistance = 0;
    aimHelper->GetObject().SetActive(true);
    UpdateAimLine();
}

void EnemySkillRush::UpdateAimLine() {
    // The last step may overshoot: with a rushDistance of 10, going from 9.8 to 10.2 would leave
    // -0.2, and the ray gets 0 instead.
    const float left = std::max(rushDistance - movedDistance, 0.0f);
    // Tests against the damage zone's own mask, so the line is cut short by the kinds of things
    // that the zone looks for.
    const auto hit = GetWorld().Get<Physics>().Raycast(GetObject().Position() + worldUp * aimHeight, direction, left,
                                                       damageObject->Mask());
    aimHelper->SetRange(hit ? hit->distance : left);
}

void EnemySkillRush::HideMarks() {
    aimHelper->GetObject().SetActive(false);
    for (const Ref<ParticleSystem>& effect : {fxCharge, fxDash, fxHit}) Hide(effect);
}

void EnemySkillRush::OnStateChanged(SkillStates state) {
    using enum SkillStates;
    // Active is taken only from Prepare and Impact only from Active. A late Active after the skill
    // was reset to Waiting starts no charge, and a second Hit in one rush changes no state.
    if (state == currentState || (state == Active && currentState != Prepare) ||
        (state == Impact && currentState != Active))
        return;
    switch (state) {
        case Waiting: EnableCulling(true); break;
        case Prepare: Show(fxCharge); break;
        case Active: Charge(); break;
        case Impact:
            aimHelper->GetObject().SetActive(false);
            EnableAgent(true);
            break;
        case End:
            EnableKnockBack(true);
            SendSkillEnd();
            EnableCulling(true);
            break;
    }
    currentState = state;
}

void EnemySkillRush::Charge() {
    // Move sets the position itself, so neither the agent nor a knock back may shift the enemy
    // meanwhile.
    EnableAgent(false);
    Hide(fxCharge);
    EnableKnockBack(false);
    damageObject->ChangeActivity(true);
    Show(fxDash);
}

void EnemySkillRush::Move(float seconds) {
    GetObject().SetPosition(GetObject().Position() + direction * (rushSpeed * seconds));
    movedDistance += rushSpeed * seconds;
    UpdateAimLine();
    // Nothing was struck, so fxHit stays hidden, but the rest of the ending is the same as after
    // an impact.
    if (movedDistance >= rushDistance) Hit(false);
}

void EnemySkillRush::Hit(bool damaged) {
    if (damaged) Show(fxHit);
    Hide(fxDash);
    animator->SetSkillActive(false);
    damageObject->ChangeActivity(false);
    OnStateChanged(SkillStates::Impact);
}

}  // namespace ossmark
