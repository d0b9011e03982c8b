#include "online/telemetry/MissionTracker.h"

#include "enemies/unit/EnemyController.h"
#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "foundation/profile/Career.h"
#include "foundation/sheets/Database.h"
#include "objectives/Conditions.h"
#include "online/telemetry/GameEvents.h"
#include "online/telemetry/TrackingManager.h"
#include "vehicle/boosters/BoosterBase.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/driving/Car.h"
#include "vehicle/perks/PerkManager.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void MissionTracker::Construct(const Database& database, Career& playerCareer, TrackingManager& trackingManager,
                               CarProvider& cars, Conditions& missionConditions, PerkManager& perks) {
    DB = &database;
    career = &playerCareer;
    tracker = &trackingManager;
    carProvider = &cars;
    conditions = &missionConditions;
    perksMgr = &perks;
}

void MissionTracker::OnLevelStateChanged(LevelStatus::State state) {
    if (state == LevelStatus::State::AP) Initialize();
    if (state == LevelStatus::State::Result) OnMissionEnds();
}

void MissionTracker::Initialize() {
    const Content& content = GetWorld().GetContent();
    const LayerMask enemies = content.LayerNamed("DeadEnemy") | content.LayerNamed("Enemy");
    enemyDied = EnemyController::OnEnemyDied.Subscribe([this](EnemyController&) { ++enemiesKilledCount; });
    damageReceived =
        DamageReceiver::OnDamage.Subscribe([this, enemies](DamageReceiver& receiver, float value, DamageType) {
            if (enemies.Contains(receiver.GetObject().layer)) totalDamageDealt += value;
        });

    const CAREER_MISSIONS::ID mission = career->GetCurrentSeasonState().GetCurrentNodeState().id;
    const CARS_CARS::ID car = carProvider->GetCurrentCar()->Require<Car>().id;
    missionTrackingID = static_cast<IncomeCriteria>(
        DB->GetSheet(DBList::DB::career_missions).GetIntValue(mission, CAREER_MISSIONS::Params::TRACKING_ID));
    carTrackingID =
        static_cast<ItemName>(DB->GetSheet(DBList::DB::cars_cars).GetIntValue(car, CARS_CARS::Params::TRACKING_ID));

    MissionStarted event;
    event.carIdUsed = carTrackingID;
    event.currentMission = missionTrackingID;
    tracker->PushEvent(event);
}

void MissionTracker::OnMissionEnds() {
    enemyDied.Reset();
    damageReceived.Reset();

    const auto& [main, first, second] = conditions->WinConditions();
    MissionEnded event;
    event.carIdUsed = carTrackingID;
    event.currentMission = missionTrackingID;
    event.damageDealtCount = static_cast<int32_t>(totalDamageDealt);
    event.enemiesKilledCount = enemiesKilledCount;
    event.isWin = conditions->IsWon() ? 1 : 0;
    event.mainGoalAchievedValue = static_cast<int32_t>(main->currentValue);
    event.mainGoalStarsCount = main->GetStarsCount();
    event.perksCollectedCount = PerkText();
    event.secondaryGoal1AchievedValue = static_cast<int32_t>(first->currentValue);
    event.secondaryGoal1StarsCount = first->GetStarsCount();
    event.secondaryGoal2AchievedValue = static_cast<int32_t>(second->currentValue);
    event.secondaryGoal2StarsCount = second->GetStarsCount();
    tracker->PushEvent(event);
}

std::string MissionTracker::PerkText() const {
    std::string text;
    for (const BoosterBase* perk : perksMgr->Perks()) {
        const int count = perksMgr->CollectedPerks().at(perk->Type());
        if (count > 0) text += fmt::format("{}{},{}", text.empty() ? "" : ",", EnumName(perk->Type()), count);
    }
    return text.empty() ? "N/A" : text;
}

}  // namespace ossmark
