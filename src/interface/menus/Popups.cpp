/*
 * Stops the game behind the pause popup, leads back to the garage, and fills the credits. Showing
 * the pause popup sets the time scale to 0 and mutes the car's engine, and closing it undoes both.
 * PopupPause loads the garage scene itself and closes once that load completes, while PopupQuit
 * hands over to ScreenLoadingMainMenu. Where a popup has a Construct, it has to run first, because
 * the handlers use the pointers it stores.
 */
#include "interface/menus/Popups.h"

#include "engine/audio/EngineSound.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/profile/TutorialSave.h"
#include "interface/framework/UIFactory.h"
#include "interface/menus/Screens.h"
#include "interface/result/GoalRows.h"
#include "objectives/Conditions.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void PopupPause::Describe(Type<PopupPause>& type) {
    type.Base<UILayerComponent>()
        .Field("resultContainer", &PopupPause::resultContainer)
        .Operation("ReturnToGarage", &PopupPause::ReturnToGarage);
}

void PopupPause::Construct(Conditions& mission, CarProvider& cars, AudioManager& audio) {
    conditions = &mission;
    carProvider = &cars;
    audioManager = &audio;
}

void PopupPause::OnShown() {
    GetTime().scale = 0;
    // Without a first win condition the goal rows stay unfilled, but the popup still pauses and
    // mutes.
    if (conditions && conditions->WinConditions()[0]) {
        resultContainer->Init(*conditions->GetCurrentLevelData(), *conditions);
    }
    SetEngineVolume(0);
}

void PopupPause::OnClose() {
    GetTime().scale = 1;
    // The setting is read on closing, so a change made during the pause counts. With sound effects
    // off the engine stays at 0.
    SetEngineVolume(audioManager->EnableSFX() ? EngineSound::normalVolume : 0);
}

void PopupPause::SetEngineVolume(float volume) {
    const SceneObject* car = carProvider->GetCurrentCar();
    if (auto* sound = car ? car->GetComponentInChildren<EngineSound>() : nullptr) sound->masterVolume = volume;
}

void PopupPause::ReturnToGarage() {
    // The first call gets the old value false and goes on; a second gets true and starts no second
    // load.
    if (std::exchange(isInputLocked, true)) return;
    carProvider->DisableCar();
    // Closing waits for the load, so time stays stopped until the garage is there.
    Listen(GetWorld().LoadScene("Garage")->completed, [this] { Close(); });
}

void PopupQuit::Describe(Type<PopupQuit>& type) {
    type.Base<UILayerComponent>().Operation("ReturnToGarage", &PopupQuit::ReturnToGarage);
}

void PopupQuit::Construct(CarProvider& cars, UIFactory& factory) {
    carProvider = &cars;
    uiFactory = &factory;
}

void PopupQuit::ReturnToGarage() {
    carProvider->DisableCar();
    uiService->ResetLayer(UILayers::Popup);
    uiFactory->Open<ScreenLoadingMainMenu>();
    // PopupQuit overrides no OnClose, so the time scale is put back here.
    GetTime().scale = 1;
}

void PopupTutorialPerks::Describe(Type<PopupTutorialPerks>& type) {
    type.Base<UILayerComponent>();
}

void PopupTutorialPerks::OnClose() {
    GetTime().scale = 1;
    tutorialSave->tutorialData.isPerkTutorialShown = true;
    tutorialSave->MarkToSave();
}

void PopupCredits::Describe(Type<PopupCredits>& type) {
    type.Base<UILayerComponent>()
        .Field("stringCollection", &PopupCredits::stringCollection)
        .Field("textArea", &PopupCredits::textArea);
}

void PopupCredits::OnShown() {
    const Node table = GetWorld().GetContent().Parse(stringCollection.address);
    std::string text;
    // Entries "A" and "B" give "A\n\nB\n\n", with a blank line after each.
    for (const Node& entry : table.Entries()) text += entry.Text() + "\n\n";
    textArea->SetText(text);
    UILayerComponent::OnShown();
}

}  // namespace ossmark
