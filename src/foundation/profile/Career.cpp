/*
 * Keeps the player's state on the career map as seasons that hold a list of node states, filled in
 * as nodes are asked for. A node's change reaches the save through the event of CareerNode, which
 * marks the career chunk.
 */
#include "foundation/profile/Career.h"

#include <algorithm>
#include <charconv>

#include "foundation/save/SaveManager.h"
#include "interface/career/CareerNode.h"

namespace ossmark {

int ContentSeasons() {
    static const int seasons = [] {
        int last = 0;
        for (const CAREER_MISSIONS::ID id : EnumValues<CAREER_MISSIONS::ID>()) {
            // Skips the leading "S_": "S_03_12" leaves "03_12", and the parse stops at the
            // underscore with 3.
            const std::string_view name = EnumName(id).substr(2);
            int season = 0;
            std::from_chars(name.data(), name.data() + name.size(), season);
            last = std::max(last, season);
        }
        return last;
    }();
    return seasons;
}

NodeState* SeasonState::FindNodeState(CAREER_MISSIONS::ID id) {
    const auto found = std::ranges::find(nodeStates, id, &NodeState::id);
    return found == nodeStates.end() ? nullptr : &*found;
}

NodeState& SeasonState::GetNodeState(CAREER_MISSIONS::ID id) {
    NodeState* known = FindNodeState(id);
    // Adding at the end of a deque leaves references to earlier nodes valid.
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
    // Index 0 is the current season from the start, so one season must exist or
    // GetCurrentSeasonState throws.
    careerState.seasonStates.emplace_back();
    MarkToSave();
}

}  // namespace ossmark
