/*
 * Keeps the best result of each mission and announces every improvement. A result that gains stars
 * raises one static event shared by all missions; the subscription made in Construct answers it by
 * marking INVENTORY for saving and raising the new total. OnMissionEnd also reports the gain to
 * telemetry, which the cheat path does not.
 */
#include "foundation/profile/Stars.h"

#include <algorithm>

#include "foundation/profile/InventoryEvents.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/Database.h"
#include "online/telemetry/TrackingManager.h"

namespace ossmark {

int MissionResult::Main() const {
    return static_cast<int>(std::count(result.begin(), result.begin() + MAIN_GOALS, true));
}

void MissionResult::OnNewResult(int main, bool secondary1, bool secondary2) {
    const auto before = result;
    // Main stars fill from the front: with 2 held, a result of 3 sets all three slots, while 1
    // changes nothing. The min keeps a larger count out of the secondary slots.
    if (Main() < main) std::fill_n(result.begin(), std::min(main, MAIN_GOALS), true);
    result[SECONDARY_1_GOAL] |= secondary1;
    result[SECONDARY_2_GOAL] |= secondary2;
    if (result != before) OnStarsChanged.Raise();
}

void Stars::Construct(SaveManager& saveManager, TrackingManager& tracker, Database& db) {
    this->saveManager = &saveManager;
    this->tracker = &tracker;
    this->db = &db;
    starsChanged = MissionResult::OnStarsChanged.Subscribe([this] {
        this->saveManager->MarkToSave(Chunks::INVENTORY);
        OnStarsChangedEvent.Raise(GetStars());
    });
}

MissionResult& Stars::GetResult(CAREER_MISSIONS::ID missionId) {
    const auto found = std::ranges::find(results, missionId, &MissionResult::id);
    if (found != results.end()) return *found;
    saveManager->MarkToSave(Chunks::INVENTORY);
    // A deque keeps this reference valid when later missions are added at the end.
    return results.emplace_back(MissionResult{missionId});
}

int Stars::GetStars() const {
    int total = 0;
    for (const MissionResult& mission : results) total += mission.Total();
    return total;
}

int Stars::GetFinishedMissions() const {
    // Total serves as the predicate, so a single star is enough to count.
    return static_cast<int>(std::ranges::count_if(results, &MissionResult::Total));
}

void Stars::OnMissionEnd(CAREER_MISSIONS::ID missionId, int main, bool secondary1, bool secondary2) {
    MissionResult& mission = GetResult(missionId);
    const int before = mission.Total();
    mission.OnNewResult(main, secondary1, secondary2);
    const int gained = mission.Total() - before;
    // Only new stars are income: 2 before and 4 after report 2, and a replay that adds none
    // reports nothing.
    if (gained == 0) return;
    const auto criteria = static_cast<IncomeCriteria>(
        db->GetSheet(DBList::DB::career_missions).GetIntValue(missionId, CAREER_MISSIONS::Params::TRACKING_ID));
    tracker->PushEvent(IncomeEvent(gained, ItemName::Star, IncomeSource::Mission, criteria));
}

void Stars::OnCheatMissionEnd(CAREER_MISSIONS::ID missionId) {
    GetResult(missionId).OnNewResult(MissionResult::MAIN_GOALS, true, true);
}

void Stars::FirstLaunch() {
    results.clear();
    saveManager->MarkToSave(Chunks::INVENTORY);
}

}  // namespace ossmark
