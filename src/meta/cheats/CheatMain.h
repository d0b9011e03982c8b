/*
 * Declares a cheat layer that holds references to its widgets, pointers to the services it drives,
 * and two remembered values: the time scale to give back and the enemy level last chosen. The
 * services arrive through Construct, which has to run before the panel is shown.
 */
#pragma once

#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Button;
class CheatManager;
class EnemyContainer;
class Preferences;
class SaveManager;
class Text;
class Toggle;
class UIFactory;

/// The testers' panel. Time stands still while it is open.
class CheatMain final : public UILayerComponent {
public:
    static void Describe(Type<CheatMain>& type);
    void Construct(Preferences& preferences, SaveManager& saves, UIFactory& uiFactory, CheatManager& cheats);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Cheats; }
    void ToggleFPS(bool on);
    void ToggleOverlay(bool on);
    void ToggleGodMode(bool on);
    void ChangeEnemyVisibility();
    void EnemiesOverrideLevel();
    /// Both can be bound, and do nothing.
    void ToggleSpecialAttack(bool /*on*/) {}
    void GiftChangeTime() {}

private:
    // Both the wrap-around and the button's label depend on this limit; level 0 means no override.
    static constexpr int highestEnemyLevel = 5;

    void OnShown() override;
    void OnClose() override;
    [[nodiscard]] EnemyContainer* FindEnemies() const;
    void UpdateEnemyText();
    void UpdateLevelText();

    Ref<Toggle> toggleFps;
    Ref<Toggle> toggleoverlay;
    Ref<Toggle> toggleGodMode;
    Ref<Toggle> speciaAttackCheat;
    Ref<Button> deleteSaveAndQuit;
    Ref<Button> inventoryCheat;
    Ref<Text> enemyStatusCheatText;
    Ref<Text> enemyLevelText;
    // Written by OnShown and read by OnClose.
    float lastTimeScale = 1;
    // A copy of the cheat manager's level, reread at each showing.
    int enemyOveriddenLevel = 0;
    Preferences* playerPreferences = nullptr;
    SaveManager* saveMgr = nullptr;
    UIFactory* factory = nullptr;
    CheatManager* cheatManager = nullptr;
};

}  // namespace ossmark
