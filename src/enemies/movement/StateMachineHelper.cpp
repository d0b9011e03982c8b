/*
 * Links an enemy to its behaviour graph: one class reports lost and regained control, the other
 * sends a regular update event, spread over frames to share out the load.
 */
#include "enemies/movement/StateMachineHelper.h"

#include "enemies/unit/EnemyContainer.h"
#include "engine/behaviour/StateMachine.h"

namespace ossmark {

void StateMachineHelper::OnCreate() {
    stateMachine = &GetObject().Require<StateMachine>();
}

void StateMachineHelper::TriggerCustomEvent(std::string_view event) {
    stateMachine->Send(event);
}

void StateMachineHelper::ControlLosed() {
    if (controlLosedAmount++ != 0) return;
    OnControlStateChanged.Raise(false);
    TriggerCustomEvent("ControlLosed");
}

void StateMachineHelper::ControlReturned() {
    // After two losses the first return leaves 1 and stays silent; the second reaches 0 and is
    // reported.
    if (--controlLosedAmount > 0) return;
    OnControlStateChanged.Raise(true);
    TriggerCustomEvent("ControlReturned");
}

void StateMachineUpdater::Construct(EnemyContainer& container) {
    updateFrame = static_cast<int>(container.NextStateID() % updateRange);
}

void StateMachineUpdater::OnCreate() {
    stateMachine = &GetObject().Require<StateMachine>();
}

void StateMachineUpdater::OnFrame(float) {
    // An ID of 7 gives updateFrame 2, hence updates in frames 2, 7 and 12.
    if (static_cast<int>(GetTime().frame % updateRange) == updateFrame) stateMachine->Send("UpdateCustom");
}

}  // namespace ossmark
