/*
 * Keeps a map node's state, its saved record and its visuals in step. Setup binds the record and
 * enters SwitchState, which refreshes this node and then raises the static OnNodeStateChanged, on
 * which CareerSeason refreshes its nodes. UpdateStateVisual itself raises nothing, which keeps
 * that refresh from feeding itself.
 */
#include "interface/career/CareerNode.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"
#include "foundation/sheets/Database.h"
#include "interface/career/CareerNodeHint.h"

namespace ossmark {

void CareerNode::Describe(Type<CareerNode>& type) {
    type.Field("id", &CareerNode::id)
        .Field("from", &CareerNode::from)
        .Field("fromPath", &CareerNode::fromPath)
        .Field("progress", &CareerNode::progress)
        .Field("claimed", &CareerNode::claimed)
        .Field("locker", &CareerNode::locker)
        .Field("hintButton", &CareerNode::hintButton)
        .Field("hintText", &CareerNode::hintText)
        .Field("unlockOnStart", &CareerNode::unlockOnStart)
        .Operation("OnHintPressed", &CareerNode::OnHintPressed);
}

void CareerNode::Construct(Inventory& inventory, Database& db, VisualDatabase& visualDatabase) {
    this->inventory = &inventory;
    this->db = &db;
    this->visualDatabase = &visualDatabase;
}

void CareerNode::Setup(CareerSeason& season, NodeState& savedState) {
    parentSeason = &season;
    // Must be bound before SwitchState, as ValidateCurrentState writes through this pointer.
    nodeState = &savedState;
    SwitchState(savedState.state);
}

void CareerNode::SwitchState(States newState) {
    state = newState;
    UpdateStateVisual();
    OnNodeStateChanged.Raise();
}

void CareerNode::UpdateStateVisual() {
    ValidateCurrentState();
    const bool locked = IsLocked();
    locker->SetActive(locked);
    progress->SetActive(!locked);
    claimed->SetActive(state == States::Claimed);
    hintButton->GetObject().SetActive(locked);
    UpdatePath();
    OnStateChanged();
}

void CareerNode::OnHintPressed() {
    hintButton->Show(GetHintText());
}

int CareerNode::Cell(CAREER_MISSIONS::Params column) const {
    return db->GetSheet(DBList::DB::career_missions).GetIntValue(id, column);
}

void CareerNode::ShowClaimControl() const {
    // Runs from OnStateChanged, after UpdateStateVisual has shown `progress` on a node that is not
    // locked, and narrows that: a Claimed node loses it again.
    progress->SetActive(state == States::Unlocked);
}

// Subclasses may derive IsLocked from other nodes, so a stored Locked is raised to Unlocked once
// IsLocked returns false. In a plain node IsLocked reads this same state, so Locked stays Locked
// unless unlockOnStart is set.
void CareerNode::ValidateCurrentState() {
    if (state == States::Unreachable && IsReachable()) state = IsLocked() ? States::Locked : States::Unlocked;
    if (IsLocked() ? unlockOnStart : state == States::Locked) state = States::Unlocked;
    nodeState->state = state;
}

void CareerNode::UpdatePath() const {
    if (!fromPath) return;
    const Color color = IsReachable() ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    for (Graphic* image : fromPath->GetComponentsInChildren<Graphic>()) image->color = color;
}

}  // namespace ossmark
