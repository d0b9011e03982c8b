/*
 * Drives the loading screens: an optional reading time, then the scene load, then closing.
 * LoadAfter runs as a routine and updates leadShare and load, which Progress turns into one figure
 * that the derived screens read every frame. ScreenLoading first looks up the current mission to
 * fill its texts and choose the scene, while ScreenLoadingMainMenu has only a bar to move.
 */
#include "interface/menus/Screens.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "interface/result/GoalRows.h"

namespace ossmark {
namespace {

constexpr float goalReadingSeconds = 1.8f;

}  // namespace

float LoadingScreen::Progress() const {
    // The lead time fills the bar up to 0.9 and the load takes it from there. Halfway through the
    // lead, leadShare is 0.5 and the result 0.45. Taking the larger value keeps the bar from
    // falling back when the load starts at a low figure.
    return std::max(leadShare * 0.9f, load ? load->progress : 0);
}

void LoadingScreen::Load(const std::string& scene, float leadSeconds) {
    StartRoutine(LoadAfter(scene, leadSeconds));
}

// The scene name is taken by value because the routine outlives the call to Load, whose argument
// may be a temporary.
Routine LoadingScreen::LoadAfter(std::string scene, float leadSeconds) {
    // A lead of 0 skips the loop, so the division below never sees a zero.
    for (float waited = 0; waited < leadSeconds; waited += GetTime().realDelta) {
        leadShare = waited / leadSeconds;
        co_await NextFrame{};
    }
    load = GetWorld().LoadScene(scene);
    Listen(load->completed, [this] {
        if (GetObject().IsActiveSelf()) Close();
    });
}

void ScreenLoading::Describe(Type<ScreenLoading>& type) {
    type.Base<UILayerComponent>()
        .Field("conditions", &ScreenLoading::conditions)
        .Field("progress", &ScreenLoading::progress)
        .Field("missionName", &ScreenLoading::missionName)
        .Field("progressBar", &ScreenLoading::progressBar);
}

void ScreenLoading::Construct(VisualDatabase& catalogue, Career& career) {
    visualDatabase = &catalogue;
    careerProgress = &career;
}

void ScreenLoading::OnFirstFrame() {
    // An unknown node gives null, which leaves the goals unfilled and makes LoadLevel fall back to
    // the garage.
    levelData = visualDatabase->FindLevel(careerProgress->GetCurrentSeasonState().currentNodeId);
    if (levelData) {
        conditions->Init(*levelData);
        missionName->SetText(levelData->missionName.text);
    }
    LoadLevel();
}

void ScreenLoading::LoadLevel() {
    Load(levelData && levelData->location ? levelData->location.address : "Garage", goalReadingSeconds);
}

void ScreenLoading::OnFrame(float) {
    progress->SetText(fmt::format("{}%", static_cast<int>(Progress() * 100)));
    progressBar->SetValue(Progress());
}

void ScreenLoadingMainMenu::Describe(Type<ScreenLoadingMainMenu>& type) {
    type.Base<UILayerComponent>().Field("progressBar", &ScreenLoadingMainMenu::progressBar);
}

void ScreenLoadingMainMenu::OnFrame(float) {
    progressBar->SetValue(Progress());
}

}  // namespace ossmark
