#pragma once

#include <deque>

#include "base/DateTime.h"
#include "base/Event.h"
#include "foundation/save/ISaveable.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class SaveManager;

enum class CareerNodeState { Unreachable, Locked, Unlocked, Claimed };
OSSMARK_ENUM(CareerNodeState, Unreachable, Locked, Unlocked, Claimed)

struct NodeState {
    CAREER_MISSIONS::ID id{};
    CareerNodeState state = CareerNodeState::Unreachable;
    DateTime nextClaimTime = minDateTime;
};

struct SeasonState {
    /// A node that has no state yet gets one. Whoever changes it marks the career.
    NodeState& GetNodeState(CAREER_MISSIONS::ID id);
    NodeState& GetCurrentNodeState() { return GetNodeState(currentNodeId); }
    NodeState* FindNodeState(CAREER_MISSIONS::ID id);

    int ID = 0;
    bool isUnlocked = true;
    /// The mission chosen on the map; 0 while none is.
    CAREER_MISSIONS::ID currentNodeId{};
    std::deque<NodeState> nodeStates;
};

struct CareerState {
    std::deque<SeasonState> seasonStates;
    int currentSeasonIdx = 0;
};

/// The seasons of the career map. The sheet of its nodes names each S_<season>_<node>, the first season 01.
[[nodiscard]] int ContentSeasons();

/// How far the player has come on the career map.
class Career final : public ISaveable {
public:
    void Construct(SaveManager& saveManager);

    /// Throws std::out_of_range for an index that is no season.
    SeasonState& GetSeasonState(int seasonIdx) { return careerState.seasonStates.at(seasonIdx); }
    SeasonState& GetCurrentSeasonState() { return GetSeasonState(careerState.currentSeasonIdx); }
    void MarkToSave();

    [[nodiscard]] Chunks Type() const override { return Chunks::CAREER; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    CareerState careerState;

private:
    SaveManager* saveManager = nullptr;
    Subscription nodeStateChanged;
};

}  // namespace ossmark
