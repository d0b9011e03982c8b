/*
 * Gathers the nodes of a season's page, hands them their saved states, selects a mission and keeps
 * the nodes refreshed when one of them changes. The order in Setup matters: states first, then the
 * selection that depends on them, and the subscription last.
 */
#include "interface/career/CareerSeason.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "interface/career/CareerLevelNode.h"

namespace ossmark {

void CareerSeason::OnCreate() {
    const std::vector<CareerNode*> nodes = GetObject().GetComponentsInChildren<CareerNode>();
    careerNodes.assign(nodes.begin(), nodes.end());
}

void CareerSeason::Setup(SeasonState& savedState) {
    // Ends the subscription of an earlier Setup, because the nodes' own Setup raises
    // OnNodeStateChanged and would refresh the page while part of it still holds its old state.
    nodeStateChanged = {};
    state = &savedState;
    for (const Ref<CareerNode>& node : careerNodes) node->Setup(*this, state->GetNodeState(node->GetID()));

    CareerLevelNode* chosen = FindLevel([](const auto& level) { return !level.IsLocked() && !level.IsComplete(); });
    if (!chosen) chosen = FindLevel([this](const auto& level) { return level.GetID() == state->currentNodeId; });
    if (chosen) {
        chosen->SetSelected();
        SetSelectedLevelId(chosen->GetID());
    }
    nodeStateChanged = CareerNode::OnNodeStateChanged.Subscribe([this] { UpdateVisual(); });
}

void CareerSeason::SetSelectedLevelId(CAREER_MISSIONS::ID id) {
    state->currentNodeId = id;
    OnMissionSelected.Raise(id);
}

CareerLevelNode* CareerSeason::GetSelected() const {
    return FindLevel(&CareerLevelNode::IsSelected);
}

ScrollView& CareerSeason::GetScrollRect() const {
    return GetObject().Require<ScrollView>();
}

void CareerSeason::UpdateVisual() {
    for (const Ref<CareerNode>& node : careerNodes) node->UpdateStateVisual();
}

CareerLevelNode* CareerSeason::FindLevel(const std::function<bool(const CareerLevelNode&)>& matches) const {
    for (const Ref<CareerNode>& node : careerNodes) {
        // Prize nodes are in the same list; the cast passes over them.
        auto* level = dynamic_cast<CareerLevelNode*>(node.Get());
        if (level && matches(*level)) return level;
    }
    return nullptr;
}

}  // namespace ossmark
