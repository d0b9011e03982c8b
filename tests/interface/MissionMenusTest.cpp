/*
 * Plays the menus that lie over a running mission: pause, quit, restart and the results. SetUp
 * loads the first career mission up to its controls, and each test then leaves or interrupts it by
 * keys, clicks or lost focus. The checks centre on what must not leak from one state into the
 * next: the time scale, the popup layer, the motor's volume and the old car.
 */
#include "engine/audio/EngineSound.h"
#include "engine/ui/Text.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/UserProfile.h"
#include "interface/InterfaceTest.h"
#include "interface/menus/Screens.h"
#include "objectives/Conditions.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

class MissionMenusTest : public InterfaceTest {
protected:
    void SetUp() override {
        game.Resolve<UserProfile>().data.ageGateAccepted = true;
        game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = CAREER_MISSIONS::ID::S_01_M_01;
        // The age gate and the current mission are set first, since loading starts from here. The
        // wait ends when the HUD's controls show.
        factory.Open<ScreenLoading>();
        ASSERT_TRUE(game.RunUntil([&] { return Shows("ScreenHUD/Controls"); }));
    }

    void ExpectGarage() {
        ASSERT_TRUE(game.RunUntil([&] { return world.SceneAddress() == "Garage"; }));
        // Pausing sets the time scale to 0, so a way out that forgot to restore it would leave the
        // garage frozen.
        EXPECT_EQ(world.GetTime().scale, 1);
        EXPECT_TRUE(At("Popup").Children().empty());
        EXPECT_TRUE(Shows("TopBar/Coins"));
    }
};

TEST_F(MissionMenusTest, LosingFocusPausesOnceAndEscapeResumes) {
    const auto& motor = *game.Resolve<CarProvider>().GetCurrentCar()->GetComponentInChildren<EngineSound>();
    // The second loss of focus comes while the game is already paused and must not add a popup.
    // Regaining focus does not resume, so the scale is still 0 after the last event.
    for (const bool focused : {false, true, false, true}) Send(FocusEvent{focused});
    EXPECT_EQ(At("Popup").Children().size(), 1);
    EXPECT_EQ(world.GetTime().scale, 0);
    EXPECT_EQ(motor.masterVolume, 0);
    EXPECT_FALSE(At<Text>("PopupPause/Window/Goals/Main/Description").GetText().empty());

    game.TapKey("Escape");
    EXPECT_FALSE(Shows("PopupPause"));
    EXPECT_EQ(world.GetTime().scale, 1);
    EXPECT_EQ(motor.masterVolume, EngineSound::normalVolume);
}

TEST_F(MissionMenusTest, QuittingAsksFirstAndLeavesTimeRunningInTheGarage) {
    game.TapKey("Escape");
    Click("Buttons/Quit");
    Click("Stay");
    // Stay closes the question alone, and the pause beneath it still holds the time.
    EXPECT_EQ(world.GetTime().scale, 0);
    Click("Buttons/Quit");
    Click("PopupQuit/Window/Quit");
    ExpectGarage();
}

TEST_F(MissionMenusTest, RestartingBringsANewCarAndANewCountdown) {
    // Held as a Ref, so that it turns false when the restart destroys this car.
    const Ref<SceneObject> firstCar = game.Resolve<CarProvider>().GetCurrentCar();
    game.TapKey("Escape");
    Click("Buttons/Restart");
    game.Run(1);
    EXPECT_FALSE(firstCar);
    EXPECT_TRUE(Shows("CarBars/CarBars"));
    EXPECT_EQ(At<Text>("Countdown/Number").GetText(), "3");
}

TEST_F(MissionMenusTest, AMissionThatIsBeingLeftOpensNothingOverTheNext) {
    game.TapKey("Escape");
    Click("Buttons/Restart");
    // The heavy damage and the lost focus both arrive while the restart is under way. Neither may
    // leave a popup or a stopped clock in the mission that follows.
    game.Resolve<CarProvider>().GetCurrentCar()->Require<DamageReceiver>().Damage(1e6f, DamageType::CLAW);
    Send(FocusEvent{false});
    game.Run(1);
    EXPECT_TRUE(At("Popup").Children().empty());
    EXPECT_EQ(world.GetTime().scale, 1);
}

TEST_F(MissionMenusTest, AnEndInTheFrameOfAPauseWaitsForTheResumeAndLeadsToTheRewards) {
    WinBase& goal = game.Resolve<Conditions>().MainGoal();
    // No step runs between this change and the lost focus, so the end and the pause meet in the
    // single frame that Send steps.
    goal.ChangeValue(goal.StarValues.back());
    Send(FocusEvent{false});
    game.Run(2);
    Click("Buttons/Resume");
    Click("Window/Continue");
    EXPECT_EQ(At<Text>("PopupResultTake/Window/Header/Title").GetText(), "REWARDS");
    EXPECT_EQ(At("Window/Rewards").Children().size(), 2);

    Click("Window/Restart");
    EXPECT_TRUE(Shows("ScreenLoading"));
    // The old car is still registered while the loading screen shows, but it must already be
    // inactive.
    EXPECT_FALSE(game.Resolve<CarProvider>().GetCurrentCar()->IsActive());
    EXPECT_TRUE(game.RunUntil([&] { return Shows("ScreenHUD/Controls"); }));
    EXPECT_TRUE(At("Popup").Children().empty());
}

TEST_F(MissionMenusTest, ThePausePopupCanLeaveForTheGarageItself) {
    Click("ScreenHUD/Pause");
    Click("Buttons/Garage");
    ExpectGarage();
}

}  // namespace
}  // namespace ossmark
