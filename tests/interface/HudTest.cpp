/*
 * Checks the display shown during a mission: countdown, sticks and keys, enemy bars, pointers,
 * goal bars, banners and fly texts. No mission runs; the tests send touches, raise events or call
 * the widgets, let some time pass, and read back widgets or Input values. A fixed screen size and
 * camera make it possible to state positions as pixels.
 */
#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/profile/Preferences.h"
#include "interface/InterfaceTest.h"
#include "interface/hud/FlyTextManager.h"
#include "interface/hud/GoalBoxes.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/hud/UIBarsHolder.h"
#include "interface/hud/UIControlPointPointer.h"
#include "objectives/LevelStatus.h"
#include "vehicle/damage/Health.h"

namespace ossmark {
namespace {

class HudTest : public InterfaceTest {
protected:
    HudTest() {
        game.host.screenSize = {1920, 1080};
        // From 28 up and 20 back, a tilt of 55 degrees points almost exactly at the origin, so an
        // object there appears at the middle, x = 960.
        game.InstantiateText("{position: [0, 28, -20], rotation: [55, 0, 0], components: {Camera: }}");
    }

    Input& input = game.Resolve<Input>();
    // As a member it is opened before the constructor's body runs, so the screen size and the
    // camera arrive when the HUD is already up.
    ScreenHUD& hud = factory.Open<ScreenHUD>();
};

TEST_F(HudTest, ControlsAndKeysWorkFromTheGoUntilTheResult) {
    // The key stays down for the whole test. It must read 0 during the countdown, 1 from the go
    // without being pressed again, and 0 once the result is in.
    game.SetKey("W", true);
    game.Run(2.5f);
    EXPECT_EQ(At<Text>("Countdown/Number").GetText(), "1");
    EXPECT_FALSE(Shows("Controls"));
    EXPECT_EQ(input.Control("Keyboard/W").x, 0);

    game.Run(0.6f);
    EXPECT_EQ(At<Text>("Countdown/Number").GetText(), "Go!");
    EXPECT_EQ(input.Control("Keyboard/W").x, 1);
    EXPECT_FALSE(Shows("Controls/Aim"));
    game.Resolve<Preferences>().SetCurrentScheme(ControlScheme::Manual);
    // No frame passes after the change of scheme, so the HUD has to react at once.
    EXPECT_TRUE(Shows("Controls/Aim"));

    LevelStatus::OnStateChanged.Raise(LevelStatus::State::Result);
    game.Run(1);
    EXPECT_FALSE(Shows("Controls") || Shows("Countdown"));
    EXPECT_EQ(input.Control("Keyboard/W").x, 0);
}

TEST_F(HudTest, TwoFingersWorkTwoSticksAndTheRingFollowsUnlessLocked) {
    game.Run(3.1f);
    const Vec2 rest = PixelOf("Move/Ring"), thumb(400, 700), special = PixelOf("Special/Stick");
    Touch(Phase::Down, thumb, 1);
    Touch(Phase::Down, special, 2);
    // The thumb moves 290 pixels and draws the ring 200 along, which leaves 90 between them and
    // reads as 0.9. The other finger moves 40 up, which is negative in pixels but reads as +0.5.
    Touch(Phase::Move, thumb + Vec2(290, 0), 1);
    Touch(Phase::Move, special - Vec2(0, 40), 2);
    EXPECT_LT(distance(input.Control("Screen/Move"), Vec2(0.9f, 0)), 1e-3f);
    EXPECT_LT(distance(input.Control("Screen/AimSpecial"), Vec2(0, 0.5f)), 1e-3f);
    EXPECT_EQ(input.Control("Screen/SpecialAttack").x, 1);
    EXPECT_LT(distance(PixelOf("Move/Ring"), thumb + Vec2(200, 0)), 0.1f);

    Touch(Phase::Up, thumb, 1);
    EXPECT_EQ(input.Control("Screen/Move"), Vec2(0));
    EXPECT_EQ(PixelOf("Move/Ring"), rest);

    // With the lock on, the ring stays where the thumb landed, however far the thumb then moves.
    game.Resolve<Preferences>().SetLockDpad(true);
    Touch(Phase::Down, thumb, 1);
    Touch(Phase::Move, thumb + Vec2(290, 0), 1);
    EXPECT_LT(distance(PixelOf("Move/Ring"), thumb), 0.1f);

    // Both fingers are still down here, so hiding the controls has to reset them without any Up
    // arriving.
    hud.controlls->SetActive(false);
    game.Step();
    EXPECT_EQ(input.Control("Screen/Move") + input.Control("Screen/SpecialAttack"), Vec2(0));
}

TEST_F(HudTest, AnEnemyHasABarWhileHurtAndUntilItsLastNumberFades) {
    SceneObject& enemy = game.InstantiateText("components: {Health: , UISecondaryHPBarCreator: }");
    Health& health = enemy.Require<Health>();
    const ObjectPool& pool = *hud.secondaryBarsPool;
    health.TakeDamage(10);
    health.TakeDamage(30);
    game.Run(1);
    EXPECT_EQ(pool.Spawned(), 1);
    // Hits of 10 and 30 share one bar and leave 0.6 of the health. The Damage strip has run down
    // to 0 by now.
    EXPECT_FLOAT_EQ(At<UIImage>("Visual/Health").fill, 0.6f);
    EXPECT_EQ(At<UIImage>("Visual/Damage").fill, 0);
    EXPECT_NEAR(PixelOf("Visual/Health").x, 960, 1);

    health.TakeDamage(60);
    // The bar disappears with the enemy, but its copy goes back to the pool only after the last
    // number has faded.
    enemy.SetActive(false);
    game.Run(0.3f);
    EXPECT_FALSE(Shows("Visual/Health"));
    EXPECT_EQ(hud.secondaryHPBarContainer->GetComponentsInChildren<Text>()[1]->GetText(), "60");
    game.Run(1);
    EXPECT_EQ(pool.Spawned(), 0);
}

TEST_F(HudTest, AnEnemyThatHealsUnderFireKeepsItsOneBar) {
    Health& health = game.InstantiateText("components: {Health: , UISecondaryHPBarCreator: }").Require<Health>();
    health.TakeDamage(10);
    health.TakeDamage(10);
    // Back to full health in the same frame as the hits. The bar may be on its way out when the
    // next hit comes, and there must still be just one.
    health.Heal(20);
    game.Step();
    health.TakeDamage(10);
    EXPECT_EQ(hud.secondaryBarsPool->Spawned(), 1);
    game.Run(2);
    EXPECT_TRUE(Shows("Visual/Health"));

    // This makes up for the last hit, and at full health the bar is returned on the next step.
    health.Heal(10);
    game.Step();
    EXPECT_EQ(hud.secondaryBarsPool->Spawned(), 0);
}

TEST_F(HudTest, PointersStandAtTheEdgeOnlyForTargetsOffTheScreen) {
    UIControlPointPointer& pointer = hud.InstantiatePointer();
    pointer.SetPoint({2, 0, 2});
    EXPECT_FALSE(pointer.visual->IsActive());

    pointer.SetPoint({200, 0, 0});
    EXPECT_TRUE(pointer.visual->IsActive());
    // 96 pixels in from the right edge of 1920. An angle of 0 points right and -90 points down.
    EXPECT_NEAR(PixelOf("Pointer").x, 1824, 1);
    EXPECT_NEAR(pointer.pointer->angle, 0, 1);

    // This point lies behind the camera, where a plain projection would mirror it to the top. The
    // pointer has to stand at the bottom instead.
    pointer.SetPoint({0, 0, -500});
    EXPECT_LT(distance(PixelOf("Pointer"), Vec2(960, 900)), 1);
    EXPECT_NEAR(pointer.pointer->angle, -90, 1);
}

TEST_F(HudTest, TheMainGoalFillsOneBarAfterAnother) {
    UIWinMainContainer& box = *hud.winMainUI;
    box.Init(nullptr, 0.25f, 0.5f);
    // Each row holds the progress and the three fills expected for it. The bars cover 0 to 0.25,
    // 0.25 to 0.5 and 0.5 to 1, so 0.75 fills two and half of the third, and 2 is held at full.
    for (const Vec4& row :
         {Vec4(0.125f, 0.5f, 0, 0), Vec4(0.25f, 1, 0, 0), Vec4(0.75f, 1, 1, 0.5f), Vec4(2, 1, 1, 1)}) {
        box.SetProgressValue(row[0], "");
        EXPECT_EQ(Vec4(row[0], box.progress1->Value(), box.progress2->Value(), box.progress3->Value()), row);
    }
}

TEST_F(HudTest, AWavesAnnouncementDoesNotHideTheNextCountdown) {
    SpawnManagerWaves::OnWaveStarted.Raise(0, true);
    SpawnManagerWaves::OnWavePrepared.Raise(1, 4, true);
    // Of the 4 seconds 2.5 are left, shown rounded up as 3. By now the first announcement has run
    // out, and its end must not take the countdown along.
    game.Run(1.5f);
    EXPECT_EQ(At<Text>("Banner/Message").GetText(), "Next wave in 3");
    SpawnManagerWaves::OnWaveStarted.Raise(1, true);
    game.Run(1.1f);
    EXPECT_FALSE(Shows("Banner"));
}

TEST_F(HudTest, FlyTextsMergeWhenCloseAndOutlastAFullPool) {
    auto& texts = game.Instantiate("Hud/FlyTexts.prefab").Require<FlyTextManager>();
    game.Step();
    // Forty texts in one frame are meant to be more than the pool holds, and the manager must
    // still work once they have faded.
    for (int i = 0; i < 40; ++i) texts.ShowText({i, 0, 9}, "far", {});
    game.Run(1.1f);
    texts.AddText(Vec3(0), "0", FlyTextType::Damage);
    // Five units away is too far to merge, so the call reports false. At 0.1 the 7 is added to the
    // 0 already there and written through the new format as "-7".
    EXPECT_FALSE(texts.UpdateNearbyText({5, 0, 0}, 1, "{0}", FlyTextType::Damage));
    EXPECT_TRUE(texts.UpdateNearbyText({0.1f, 0, 0}, 7, "-{0}", FlyTextType::Damage));
    EXPECT_EQ(At<Text>("FlyText").GetText(), "-7");
    game.Run(0.6f);
    EXPECT_FALSE(Shows("FlyText"));
}

}  // namespace
}  // namespace ossmark
