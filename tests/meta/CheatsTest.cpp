/*
 * Drives the cheat panel, the debug overlay, the inventory editor and the screenshot tool with
 * simulated clicks and keys, then compares the text on screen with the state of the world and the
 * inventory. The fixture turns the cheats flag on before a test opens anything. The panel is
 * reached from the main menu or, in a mission, from the pause that Escape brings up. Settings and
 * inventory are held by reference, so a value set before a click is what the panel finds, and one
 * read afterwards is what the click left behind.
 */
#include <functional>
#include <thread>

#include "enemies/spawning/EnemyFactory.h"
#include "enemies/unit/EnemyContainer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Preferences.h"
#include "interface/menus/Popups.h"
#include "interface/menus/Screens.h"
#include "meta/MetaTest.h"
#include "meta/cheats/CheatManager.h"
#include "meta/cheats/CheatScreenShot.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

class CheatsTest : public MetaTest {
protected:
    // Members are initialised before this body runs, so settings already refers to the game's own
    // BuildSettings. The age gate is accepted here because StartMission does not pass through
    // OpenMainMenu.
    CheatsTest() {
        settings.cheats = true;
        game.Resolve<UserProfile>().data.ageGateAccepted = true;
    }

    // The mission is chosen before the loading screen opens. A failed ASSERT in here ends this
    // helper but not the test that called it.
    void StartMission() {
        game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = CAREER_MISSIONS::ID::S_01_M_01;
        factory.Open<ScreenLoading>();
        ASSERT_TRUE(game.RunUntil([&] { return Shows("ScreenHUD/Controls"); }, 20));
    }

    /// What the screenshot panel says once the file is written.
    std::string Capture() {
        Click("Window/Take");
        // Yields between frames so that work on another thread can go on. There is no time limit:
        // the loop relies on the tool leaving its processing state after a failure too.
        for (; At<CheatScreenShot>("CheatScreenShot").IsProcessing(); game.Step()) std::this_thread::yield();
        return TextAt("Status/Path");
    }

    BuildSettings& settings = game.Resolve<BuildSettings>();
};

TEST_F(CheatsTest, NothingShowsWithoutTheFlag) {
    settings.cheats = false;
    // The player's wish for the overlay is switched on to show that the flag outranks it.
    game.Resolve<Preferences>().SetShowDebugOverlay(true);
    OpenMainMenu();
    EXPECT_FALSE(Shows("Cheats/Panel"));
    StartMission();
    EXPECT_FALSE(Shows("Debug/Readings"));
    game.TapKey("Escape");
    EXPECT_FALSE(Shows("Cheats/Panel"));
}

TEST_F(CheatsTest, ThePanelStopsTimeAndSetsStarsAndTheEnemyLevel) {
    OpenMainMenu();
    // Half speed differs from the normal 1, so the last check can tell restoring the old scale
    // from resetting it.
    world.GetTime().scale = 0.5f;
    Click("Cheats/Panel");
    EXPECT_EQ(world.GetTime().scale, 0);
    Click("Stars/Fill");
    EXPECT_EQ(TextAt("Switches/Stars/Label"), "125");
    Click("Stars/Reset");
    EXPECT_EQ(inventory.stars.GetStars(), 0);

    // The label names what the next press will do. Five presses reach level 5, where the label
    // offers the default; the sixth returns to the default, and the label offers level 1 again.
    for (int press = 0; press < 5; ++press) Click("Actions/Level");
    EXPECT_EQ(game.Resolve<CheatManager>().EnemyOverriddenLevel(), 5);
    EXPECT_EQ(TextAt("Actions/Level/Label"), "Default enemy`s level");
    Click("Actions/Level");
    EXPECT_EQ(TextAt("Actions/Level/Label"), "Setup enemy`s level to 1");
    game.TapKey("Escape");
    EXPECT_EQ(world.GetTime().scale, 0.5f);
}

TEST_F(CheatsTest, ThePanelLeavesTimeRunningWhenThePauseUnderItEnded) {
    StartMission();
    game.TapKey("Escape");
    Click("Cheats/Panel");
    // Ends the pause while the panel still lies over it. Closing the panel must then leave the
    // scale at 1 and not bring back the one it met when it opened.
    At<PopupPause>("PopupPause").ReturnToGarage();
    ASSERT_TRUE(game.RunUntil([&] { return Shows("ScreenMainMenu"); }, 20));
    ASSERT_EQ(world.GetTime().scale, 1);
    game.TapKey("Escape");
    EXPECT_FALSE(Shows("CheatMain"));
    EXPECT_EQ(world.GetTime().scale, 1);
}

TEST_F(CheatsTest, GodModeAndTheOverlayFollowTheirSwitchesInAMission) {
    StartMission();
    auto& car = game.Resolve<CarProvider>().GetCurrentCar()->Require<DamageReceiver>();
    // Escape pauses, the clicks open the panel and flip three switches, and two more Escapes close
    // panel and pause. The switches toggle, so a second call undoes the first.
    const auto flipSwitches = [&] {
        game.TapKey("Escape");
        for (const char* path : {"Cheats/Panel", "GodMode/Switch", "Overlay/Switch", "Actions/Enemies"}) Click(path);
        game.TapKey("Escape");
        game.TapKey("Escape");
    };
    EXPECT_FALSE(Shows("Debug/Readings"));
    flipSwitches();
    EXPECT_EQ(world.FindComponent<EnemyContainer>(), nullptr);
    const AssetRef hound{"Enemies/E_DOG_01.prefab"};
    game.Resolve<EnemyFactory>().Create(hound, 1, 1);
    // With enemies switched off, Create can still be called, but Spawn hands back null, so callers
    // have to expect that.
    EXPECT_EQ(game.Resolve<EnemyFactory>().Spawn(hound, 1, Vec3(0), {1, 0, 0, 0}), nullptr);
    const float whole = car.GetHpShieldAmount();
    car.Damage(1e6f, DamageType::BUMP);
    EXPECT_EQ(car.GetHpShieldAmount(), whole);

    EXPECT_NE(TextAt("Readings/HpSum"), "HP Sum: 0");
    auto& dummy = game.InstantiateText("components: {Health: , DamageReceiver: }").Require<DamageReceiver>();
    // The two hits add up to 30 + 12 = 42. After 1.3 seconds without a hit the current reading is
    // blank, while the maximum keeps 42.
    for (const float hit : {30.0f, 12.0f}) dummy.Damage(hit, DamageType::BUMP);
    EXPECT_EQ(TextAt("Readings/DPS"), "DPS: 42");
    game.Run(1.3f);
    EXPECT_EQ(TextAt("Readings/DPS"), "DPS: ");
    EXPECT_EQ(TextAt("Readings/DPSMax"), "MaxDPS: 42");

    flipSwitches();
    EXPECT_FALSE(Shows("Debug/Readings"));
    EXPECT_NE(world.FindComponent<EnemyContainer>(), nullptr);
    car.Damage(5, DamageType::BUMP);
    EXPECT_LT(car.GetHpShieldAmount(), whole);
}

TEST_F(CheatsTest, TheInventoryEditorKeepsLevelsInRangeAndNeverLocksACar) {
    constexpr auto hornet = CARS_CARS::ID::CAR_LIGHT_1;
    inventory.currencies.SetCoins(500);
    OpenMainMenu();
    // Add100 and Less turn 500 into 600 and then 599.
    for (const char* path : {"Cheats/Panel", "Actions/Inventory", "Coins/Add100", "Coins/Less", "Tabs/Cars"})
        Click(path);
    EXPECT_EQ(inventory.currencies.Coins(), 599);

    Click("CAR_LIGHT_1/Lvl/Less");
    EXPECT_EQ(inventory.cars.GetCarLevel(hornet), 0);
    // A step of 100 stops at level 9, the top of the range, just as Less stops at 0.
    Click("CAR_LIGHT_1/Lvl/Add100");
    EXPECT_EQ(inventory.cars.GetCarLevel(hornet), 9);
    EXPECT_EQ(TextAt("CAR_LIGHT_1/Lvl/Value"), "9");
    Click("CAR_LIGHT_1/Cards/Add10");
    EXPECT_EQ(inventory.cars.GetCarCards(hornet), 10);
    Click("CAR_LIGHT_1/Cards/Reset");
    EXPECT_EQ(inventory.cars.GetCarCards(hornet), 0);
    // If the car starts out locked, the second press is the one that asks for a lock. The car must
    // stay unlocked and the toggle must show it.
    for (int press = 0; press < 2; ++press) Click("CAR_LIGHT_1/LockToggle");
    EXPECT_TRUE(inventory.cars.IsUnlocked(hornet));
    EXPECT_TRUE(At<Toggle>("CAR_LIGHT_1/LockToggle").IsOn());
}

TEST_F(CheatsTest, TheInventoryEditorTakesCoinsAndCardsDownToZeroAndNoFurther) {
    constexpr auto hornet = CARS_CARS::ID::CAR_LIGHT_1;
    inventory.currencies.SetCoins(2);
    inventory.cars.SetCarCards(hornet, 2);
    OpenMainMenu();
    Click("Cheats/Panel");
    Click("Actions/Inventory");
    // The readers run after the clicks and so see live amounts. Four presses on 2 go 1, 0, 0, 0.
    const std::tuple<const char*, const char*, std::function<int()>> amounts[] = {
        {"Tabs/Currencies", "Coins", [&] { return inventory.currencies.Coins(); }},
        {"Tabs/Cars", "CAR_LIGHT_1/Cards", [&] { return inventory.cars.GetCarCards(hornet); }},
    };
    for (const auto& [tab, amount, held] : amounts) {
        Click(tab);
        for (int press = 0; press < 4; ++press) Click(fmt::format("{}/Less", amount));
        EXPECT_EQ(held(), 0) << amount;
        EXPECT_EQ(TextAt(fmt::format("{}/Value", amount)), "0") << amount;
    }
}

TEST_F(CheatsTest, TheScreenshotToolReportsFaultsAndStaysUsable) {
    OpenMainMenu();
    Click("Cheats/Camera");
    game.Step();
    At<TextInput>("Window/Height").SetText("20");
    // In turn: no number, one below the range, one above it, and a fraction. The height is valid,
    // so the width alone is to blame.
    for (const char* width : {"wide", "0", "8193", "1.5"}) {
        At<TextInput>("Window/Width").SetText(width);
        EXPECT_NE(Capture().find("from 1 to 8192"), std::string::npos) << width;
    }

    At<TextInput>("Window/Width").SetText("30");
    // 30 by 20 is 600 pixels, which at 3 bytes each makes 1800.
    At<Dropdown>("Window/Format").SetValue(static_cast<int>(CheatScreenShot::Format::RAW));
    EXPECT_TRUE(Capture().ends_with(".raw, size 1800"));
    const Path folder = game.host.DataFolder() / "Screenshots";
    // Looks at the first entry the folder yields, which is enough while this picture is alone in
    // it.
    EXPECT_EQ(std::filesystem::directory_iterator(folder)->file_size(), 1800);

    std::filesystem::remove_all(folder);
    // A plain file now occupies the folder's path, so no picture can be written below it.
    ReplaceFile(folder, {});
    EXPECT_EQ(Capture().find("Screenshot Saved"), std::string::npos);
}

}  // namespace
}  // namespace ossmark
