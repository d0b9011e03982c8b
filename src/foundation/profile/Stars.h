#pragma once

#include <array>
#include <deque>

#include "base/Event.h"
#include "foundation/save/ISaveable.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Database;
class SaveManager;
class TrackingManager;

/// The best that the player has done in one mission.
struct MissionResult {
    static constexpr int MAIN_GOALS = 3;
    static constexpr int SECONDARY_1_GOAL = 3;
    static constexpr int SECONDARY_2_GOAL = 4;
    static constexpr int MAX_STARS = 5;

    /// Some mission's result improved.
    static inline Event<> OnStarsChanged;

    [[nodiscard]] int Main() const;
    [[nodiscard]] bool Secondary1() const { return result[SECONDARY_1_GOAL]; }
    [[nodiscard]] bool Secondary2() const { return result[SECONDARY_2_GOAL]; }
    [[nodiscard]] int Total() const { return Main() + Secondary1() + Secondary2(); }

    /// Adds the stars that are new; none is ever taken away.
    void OnNewResult(int main, bool secondary1, bool secondary2);
    void Reset() { result = {}; }

    CAREER_MISSIONS::ID id{};
    std::array<bool, MAX_STARS> result{};
};

/// The stars won, by mission.
class Stars final : public ISaveable {
public:
    void Construct(SaveManager& saveManager, TrackingManager& tracker, Database& db);

    /// A mission that has no result yet gets an empty one.
    MissionResult& GetResult(CAREER_MISSIONS::ID missionId);
    [[nodiscard]] int GetStars() const;
    int GetStars(CAREER_MISSIONS::ID missionId) { return GetResult(missionId).Total(); }
    [[nodiscard]] int GetFinishedMissions() const;

    void OnMissionEnd(CAREER_MISSIONS::ID missionId, int main, bool secondary1, bool secondary2);
    void OnCheatMissionEnd(CAREER_MISSIONS::ID missionId);

    [[nodiscard]] Chunks Type() const override { return Chunks::STARS; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    /// With the new total.
    Event<int> OnStarsChangedEvent;

private:
    std::deque<MissionResult> results;
    SaveManager* saveManager = nullptr;
    TrackingManager* tracker = nullptr;
    const Database* db = nullptr;
    Subscription starsChanged;
};

}  // namespace ossmark
