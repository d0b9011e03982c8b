/*
 * Runs the two popups that end a mission. PopupResult shows the title, waits a second, then stops
 * time and reveals its body; continuing closes it and opens PopupResultTake with the same
 * conditions. That one lists the rewards and leaves through a loading screen, either to the
 * mission or to the garage. Both need Construct and then Setup before they are shown.
 */
#include "interface/result/PopupResult.h"

#include "engine/content/Type.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "interface/framework/UIFactory.h"
#include "interface/framework/Widgets.h"
#include "interface/menus/Screens.h"
#include "interface/result/GoalRows.h"
#include "interface/result/RewardBlock.h"
#include "objectives/Conditions.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void PopupResult::Describe(Type<PopupResult>& type) {
    type.Base<UILayerComponent>()
        .Field("body", &PopupResult::body)
        .Field("resultContainer", &PopupResult::resultContainer)
        .Field("winTitle", &PopupResult::winTitle)
        .Field("looseTitle", &PopupResult::looseTitle)
        .Operation("OnContinue", &PopupResult::OnContinue);
}

void PopupResult::Construct(CarProvider& carProvider, UIFactory& factory) {
    uiFactory = &factory;
    // There may be no current car, and then nothing is muted; a car that exists must have a
    // CarEngine.
    if (const SceneObject* car = carProvider.GetCurrentCar()) car->Require<CarEngine>().MuteSound();
}

PopupResult& PopupResult::Setup(const LevelData& level, Conditions& missionConditions) {
    // Stored before the titles are set, because IsWon reads it.
    conditions = &missionConditions;
    resultContainer->Init(level, missionConditions);
    winTitle->SetActive(IsWon());
    looseTitle->SetActive(!IsWon());
    // Hidden until ShowBody switches it on, so at first only the title can be seen.
    body->SetActive(false);
    return *this;
}

bool PopupResult::IsWon() const {
    return conditions->IsWon();
}

void PopupResult::OnShown() {
    UILayerComponent::OnShown();
    StartRoutine(ShowBody());
}

Routine PopupResult::ShowBody() {
    co_await Seconds{1};
    // Time stops only after the wait, so the scene behind the title keeps moving for that first
    // second.
    GetTime().scale = 0;
    body->SetActive(true);
}

void PopupResult::OnContinue() {
    Close();
    uiFactory->Create<PopupResultTake>()->Setup(*conditions).Show();
}

void PopupResultTake::Describe(Type<PopupResultTake>& type) {
    type.Base<UILayerComponent>()
        .Field("rewards", &PopupResultTake::rewards)
        .Field("rewardsEmpty", &PopupResultTake::rewardsEmpty)
        .Field("header", &PopupResultTake::header)
        .Field("headerBG", &PopupResultTake::headerBG)
        .Field("headerBGWin", &PopupResultTake::headerBGWin)
        .Field("headerBGLoose", &PopupResultTake::headerBGLoose)
        .Operation("Restart", &PopupResultTake::Restart)
        .Operation("Next", &PopupResultTake::Next);
}

void PopupResultTake::Construct(CarProvider& cars, UIFactory& factory) {
    carProvider = &cars;
    uiFactory = &factory;
}

// Chooses the header's look by the outcome but its text by the rewards, so a won mission without
// rewards still gets the winning background with "NO REWARDS".
PopupResultTake& PopupResultTake::Setup(const Conditions& conditions) {
    const bool empty = conditions.Rewards().empty();
    headerBG->texture = conditions.IsWon() ? headerBGWin : headerBGLoose;
    header->SetText(empty ? "NO REWARDS" : "REWARDS");
    rewardsEmpty->SetActive(empty);
    // Build reads this list, so it has to be assigned first. An empty list adds no items from it.
    rewards->rewards = conditions.Rewards();
    rewards->Build();
    return *this;
}

template <class Screen>
void PopupResultTake::LeaveFor() {
    // Restart and Next share this lock, so whichever comes first wins and a quick press on the
    // other opens no second screen.
    if (std::exchange(isInputLocked, true)) return;
    carProvider->DisableCar();  // Or it would fight on behind the loading screen.
    Close();
    uiFactory->Open<Screen>();
}

// ScreenLoading looks up the current node of the career, so the same mission is loaded as long as
// that node has not changed.
void PopupResultTake::Restart() {
    LeaveFor<ScreenLoading>();
}

void PopupResultTake::Next() {
    LeaveFor<ScreenLoadingMainMenu>();
}

}  // namespace ossmark
