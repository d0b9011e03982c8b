/*
 * Carries out the enemy buffs: a stun takes control from the StateMachineHelper and gives it back,
 * and a burn sends timed hits to the DamageReceiver. The container calls OnApply first, then
 * Update each frame, and at the end either OnDismiss or OnReplaced. Targets without the component
 * concerned are skipped.
 */
#include "vehicle/buffs/Buffs.h"

#include "enemies/movement/StateMachineHelper.h"
#include "vehicle/buffs/BuffReactors.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {
namespace {

// These buffs tell the reactor themselves, since the container raises no event when its object dies.
void ShowOn(const SceneObject& target, BuffBase& buff) {
    if (auto* reactor = target.GetComponent<BuffVisualControllerEnemyDefault>()) reactor->OnApply(buff);
}

void HideOn(const SceneObject& target, BuffBase& buff) {
    if (auto* reactor = target.GetComponent<BuffVisualControllerEnemyDefault>()) reactor->OnDismiss(buff);
}

void ReturnControl(const SceneObject& target) {
    if (auto* machine = target.GetComponent<StateMachineHelper>()) machine->ControlReturned();
}

}  // namespace

void BuffEnemyStun::OnApply(SceneObject& target) {
    ShowOn(target, *this);
    if (auto* machine = target.GetComponent<StateMachineHelper>()) machine->ControlLosed();
}

void BuffEnemyStun::OnDismiss(SceneObject& target) {
    HideOn(target, *this);
    ReturnControl(target);
}

// Gives back only the control that this stun took. The effect is left on, because the new stun has
// already shown it and taken control itself by the time this runs.
void BuffEnemyStun::OnReplaced(SceneObject& target) {
    ReturnControl(target);
}

// Half a tick of slack lets the last one land.
BuffEnemyBurning::BuffEnemyBurning(float damagePerTick, float tickDelay, int tickAmount)
    : BuffBase((static_cast<float>(tickAmount) + 0.5f) * tickDelay),
      damagePerTick(damagePerTick),
      tickDelay(tickDelay) {}

bool BuffEnemyBurning::Update(float seconds) {
    // The delay starts at 0, so the first Update hits at once. At most one hit lands per call.
    if (seconds >= nextTickDelay) {
        if (targetDamageReceiver) targetDamageReceiver->Damage(damagePerTick, DamageType::FIRE);
        // Adding keeps the remainder, so ticks do not drift. With a delay of 1, a first frame of 3
        // seconds leaves -2, and the following frames catch up with one hit each.
        nextTickDelay += tickDelay;
    }
    nextTickDelay -= seconds;
    return BuffBase::Update(seconds);
}

void BuffEnemyBurning::OnApply(SceneObject& target) {
    // Kept because Update is not given the target.
    targetDamageReceiver = target.GetComponent<DamageReceiver>();
    ShowOn(target, *this);
}

void BuffEnemyBurning::OnDismiss(SceneObject& target) {
    HideOn(target, *this);
}

}  // namespace ossmark
