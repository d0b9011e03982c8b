#include "foundation/profile/Career.h"

#include <algorithm>

#include "foundation/save/SaveManager.h"
#include "interface/career/CareerNode.h"

namespace ossmark {

NodeState* SeasonState::FindNodeState(CAREER_MISSIONS::ID id) {
    const auto found = std::ranges::find(nodeStates, id, &NodeState::id);
    return found == nodeStates.end() ? nullptr : &*found;
}

NodeState& SeasonState::GetNodeState(CAREER_MISSIONS::ID id) {
    NodeState* known = FindNodeState(id);
    return known ? *known : nodeStates.emplace_back(NodeState{id});
}

void Career::Construct(SaveManager& saveManager) {
    this->saveManager = &saveManager;
    saveManager.RegisterChunk(*this);
    nodeStateChanged = CareerNode::OnNodeStateChanged.Subscribe([this] { MarkToSave(); });
}

void Career::MarkToSave() {
    saveManager->MarkToSave(Chunks::CAREER);
}

void Career::FirstLaunch() {
    careerState = {};
    careerState.seasonStates.emplace_back();
    MarkToSave();
}

}  // namespace ossmark
