/*
 * Runs the career screen: it prepares the current season's page, scrolls to the selected mission
 * and shows that mission's name, goals and rewards. CareerSeason::OnMissionSelected drives the
 * panel while the screen is shown, and OnHide drops the subscription. SaveSelectedLevel, offered
 * to content as an operation, writes the selection into the saved career and marks it to be saved.
 */
#include "interface/career/ScreenCareer.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Inventory.h"
#include "interface/career/CareerLevelNode.h"
#include "interface/career/CareerSeason.h"
#include "interface/result/GoalRows.h"
#include "interface/result/RewardBlock.h"

namespace ossmark {

void ScreenCareer::Describe(Type<ScreenCareer>& type) {
    type.Base<UILayerComponent>()
        .Field("seasons", &ScreenCareer::seasons)
        .Field("missionName", &ScreenCareer::missionName)
        .Field("conditions", &ScreenCareer::conditions)
        .Field("rewards", &ScreenCareer::rewards)
        .Field("missionErrorNotification", &ScreenCareer::missionErrorNotification)
        .Field("seasonProgress", &ScreenCareer::seasonProgress)
        .Operation("SaveSelectedLevel", &ScreenCareer::SaveSelectedLevel);
}

void ScreenCareer::Construct(Career& career, VisualDatabase& catalogue, Inventory& inventory) {
    careerProgress = &career;
    visualDB = &catalogue;
    this->inventory = &inventory;
}

void ScreenCareer::SaveSelectedLevel() {
    const CareerLevelNode* selected = CurrentSeason().GetSelected();
    if (!selected) return;
    SeasonState& season = careerProgress->GetCurrentSeasonState();
    season.currentNodeId = selected->GetID();
    season.GetCurrentNodeState().state = selected->State();
    careerProgress->MarkToSave();
}

void ScreenCareer::OnShown() {
    // Subscribed before SetupSeason, because the season's Setup already raises this event for the
    // mission it selects.
    missionSelected = CareerSeason::OnMissionSelected.Subscribe([this](auto mission) { OnMissionSelected(mission); });
    UILayerComponent::OnShown();
    SetupSeason();
}

void ScreenCareer::OnHide() {
    missionSelected = {};
    UILayerComponent::OnHide();
}

CareerSeason& ScreenCareer::CurrentSeason() const {
    // `at` throws for an index without a page, so `seasons` must reach as far as the saved index.
    return *seasons.at(careerProgress->careerState.currentSeasonIdx);
}

void ScreenCareer::SetupSeason() {
    CareerSeason& season = CurrentSeason();
    // The saved list is grown until it has an entry for the current index: with 1 entry and index
    // 2, two are added.
    CareerState& saved = careerProgress->careerState;
    while (std::ssize(saved.seasonStates) <= saved.currentSeasonIdx) saved.seasonStates.emplace_back();
    season.Setup(careerProgress->GetCurrentSeasonState());
    seasonProgress->SetText(fmt::format("{}/100", inventory->stars.GetStars()));
    SnapToCurrentSelection();
    // Setup raises the event only if it found a mission to select; this call fills the panel from
    // the saved id in the other case too.
    OnMissionSelected(season.GetSelectedLevelId());
}

void ScreenCareer::SnapToCurrentSelection() {
    const CareerLevelNode* selected = CurrentSeason().GetSelected();
    ScrollView& view = CurrentSeason().GetScrollRect();
    if (!selected) {
        view.ScrollTo(view.content->position);  // Brings the map's edge to the window's.
        return;
    }
    const Frame window = FrameOf(view.GetObject()), node = FrameOf(selected->GetObject());
    // The node's distance from the content's origin, negated. With the content at -200 and the
    // node at 500 it is -700; a width of 100 adds 80, and the content goes to -620, which leaves
    // the node at 80.
    const float offset = window.ToLocal(view.content->GetFrame().origin).x - window.ToLocal(node.origin).x;
    view.ScrollTo({offset + node.box.Size().x * SELECTION_OFFSET, view.content->position.y});
}

void ScreenCareer::OnMissionSelected(CAREER_MISSIONS::ID mission) {
    const LevelData* level = visualDB->FindLevel(mission);
    missionErrorNotification->SetActive(!level);
    // Without level data the panel keeps the texts and rewards of the mission before.
    if (!level) return;
    conditions->Init(*level);
    missionName->SetText(level->missionName.text);
    ShowRewards(*level);
}

void ScreenCareer::ShowRewards(const LevelData& level) {
    using enum CAREER_DATA::Params;
    rewards->Reset();
    for (const auto column : {MGS1_COINS, MGS2_COINS, MGS3_COINS, S1_COINS, S2_COINS}) {
        rewards->AddReward(static_cast<int>(RESOURCES_RESOURCES::ID::SOFT_CURRENCY), level.GetIntValue(column));
    }
    for (const auto column : {MGS1_CARDS, MGS2_CARDS, MGS3_CARDS, S1_CARDS, S2_CARDS}) {
        rewards->AddReward(RewardBlock::universalCards, level.GetIntValue(column));
    }
    rewards->Build();
}

}  // namespace ossmark
