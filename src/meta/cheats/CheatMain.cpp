/*
 * Runs a panel of test switches: showing it freezes game time and copies the current settings into
 * the widgets, and each change is passed straight on to the preferences or the cheat manager. Some
 * handlers are attached in OnShown, while others are published in Describe as operations to be
 * bound by name. Closing the panel gives back the time scale it found.
 */
#include "meta/cheats/CheatMain.h"

#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/profile/Preferences.h"
#include "foundation/save/SaveManager.h"
#include "interface/framework/UIFactory.h"
#include "meta/cheats/CheatInventory.h"
#include "meta/cheats/CheatManager.h"

namespace ossmark {

void CheatMain::Describe(Type<CheatMain>& type) {
    type.Base<UILayerComponent>()
        .Field("toggleFps", &CheatMain::toggleFps)
        .Field("toggleoverlay", &CheatMain::toggleoverlay)
        .Field("toggleGodMode", &CheatMain::toggleGodMode)
        .Field("speciaAttackCheat", &CheatMain::speciaAttackCheat)
        .Field("deleteSaveAndQuit", &CheatMain::deleteSaveAndQuit)
        .Field("inventoryCheat", &CheatMain::inventoryCheat)
        .Field("enemyStatusCheatText", &CheatMain::enemyStatusCheatText)
        .Field("enemyLevelText", &CheatMain::enemyLevelText)
        .Operation("ToggleFPS", &CheatMain::ToggleFPS)
        .Operation("ChangeEnemyVisibility", &CheatMain::ChangeEnemyVisibility)
        .Operation("EnemiesOverrideLevel", &CheatMain::EnemiesOverrideLevel)
        .Operation("ToggleSpecialAttack", &CheatMain::ToggleSpecialAttack)
        .Operation("GiftChangeTime", &CheatMain::GiftChangeTime);
}

void CheatMain::Construct(Preferences& preferences, SaveManager& saves, UIFactory& uiFactory, CheatManager& cheats) {
    playerPreferences = &preferences;
    saveMgr = &saves;
    factory = &uiFactory;
    cheatManager = &cheats;
}

void CheatMain::OnShown() {
    // Reads the old scale and writes zero in one step; OnClose needs the old value to set time
    // going again.
    lastTimeScale = std::exchange(GetTime().scale, 0.0f);
    // The widgets are set without notifying, so filling in the present state is not taken for a
    // tester's change and written back.
    toggleFps->SetOnWithoutNotify(playerPreferences->ShowFPSCounter());
    toggleoverlay->SetOnWithoutNotify(playerPreferences->ShowDebugOverlay());
    Listen(toggleoverlay->onValueChanged, &CheatMain::ToggleOverlay);
    toggleGodMode->SetOnWithoutNotify(cheatManager->GodMode());
    Listen(toggleGodMode->onValueChanged, &CheatMain::ToggleGodMode);
    Listen(deleteSaveAndQuit->onClick, [this] { saveMgr->DeleteSaveAndQuit(); });
    Listen(inventoryCheat->onClick, [this] { factory->Open<CheatInventory>(); });
    UpdateEnemyText();
    // The copy has to be refreshed before UpdateLevelText, which builds its label from it.
    enemyOveriddenLevel = cheatManager->EnemyOverriddenLevel();
    UpdateLevelText();
}

void CheatMain::OnClose() {
    // What set the time going while the panel was open, such as the end of a pause under it, has the last word.
    if (GetTime().scale == 0) GetTime().scale = lastTimeScale;
}

void CheatMain::ToggleFPS(bool on) {
    playerPreferences->SetShowFPSCounter(on);
}

void CheatMain::ToggleOverlay(bool on) {
    playerPreferences->SetShowDebugOverlay(on);
}

void CheatMain::ToggleGodMode(bool on) {
    cheatManager->SetGodMode(on);
}

// Searched for at each call and not kept. The result may be null, which both callers check.
EnemyContainer* CheatMain::FindEnemies() const {
    return GetWorld().SceneRoot().GetComponentInChildren<EnemyContainer>(true);
}

void CheatMain::ChangeEnemyVisibility() {
    const EnemyContainer* enemies = FindEnemies();
    if (!enemies) return;
    enemies->GetObject().SetActive(!enemies->GetObject().IsActiveSelf());
    UpdateEnemyText();
}

void CheatMain::UpdateEnemyText() {
    const EnemyContainer* enemies = FindEnemies();
    // With no container in the scene the label reads the same as for active enemies.
    enemyStatusCheatText->SetText(!enemies || enemies->GetObject().IsActiveSelf() ? "Deactivate enemies"
                                                                                  : "Activate enemies");
}

void CheatMain::EnemiesOverrideLevel() {
    // Steps through 0 to 5 and wraps: 4 gives 5, then (5 + 1) % 6 gives 0, which switches the
    // override off.
    enemyOveriddenLevel = (enemyOveriddenLevel + 1) % (highestEnemyLevel + 1);
    cheatManager->SetEnemyOverriddenLevel(enemyOveriddenLevel);
    UpdateLevelText();
}

void CheatMain::UpdateLevelText() {
    // The button says what its next press does.
    enemyLevelText->SetText(enemyOveriddenLevel == highestEnemyLevel
                                ? "Default enemy`s level"
                                : fmt::format("Setup enemy`s level to {0}", enemyOveriddenLevel + 1));
}

}  // namespace ossmark
