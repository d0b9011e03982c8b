#pragma once

#include "objectives/LevelStatus.h"
#include "online/telemetry/TrackingCodes.h"

namespace ossmark {

class CarProvider;
class Career;
class Conditions;
class Database;
class PerkManager;
class TrackingManager;

/// Reports one mission's start and end to event tracking.
class MissionTracker final : public Component {
public:
    void Construct(const Database& database, Career& playerCareer, TrackingManager& trackingManager, CarProvider& cars,
                   Conditions& missionConditions, PerkManager& perks);

private:
    /// At creation, so that it hears the switch that LevelStatus makes in its first frame.
    void OnCreate() override { Listen(LevelStatus::OnStateChanged, &MissionTracker::OnLevelStateChanged); }

    void OnLevelStateChanged(LevelStatus::State state);
    void Initialize();
    void OnMissionEnds();
    [[nodiscard]] std::string PerkText() const;

    TrackingManager* tracker = nullptr;
    const Database* DB = nullptr;
    Career* career = nullptr;
    const CarProvider* carProvider = nullptr;
    Ref<Conditions> conditions;
    Ref<PerkManager> perksMgr;

    ItemName carTrackingID{};
    IncomeCriteria missionTrackingID{};
    int enemiesKilledCount = 0;
    float totalDamageDealt = 0;
    Subscription enemyDied;
    Subscription damageReceived;
};

}  // namespace ossmark
