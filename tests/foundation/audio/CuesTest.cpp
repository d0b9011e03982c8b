/*
 * Checks which events make SoundEngine post which cue names. CuesTest subscribes to the posted
 * signal and appends each name to a list, and Heard() hands that list over and leaves it empty, so
 * a check sees just what came since the previous call. Events are mostly raised by hand, without a
 * mission around them. The last test listens to the captured mix instead, over two launches that
 * share a data folder.
 */
#include <nlohmann/json.hpp>

#include "app/GameTest.h"
#include "enemies/unit/EnemyController.h"
#include "engine/audio/SoundEngine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/Countdown.h"
#include "interface/framework/UILayerComponent.h"
#include "meta/tasks/DailyTasksMgr.h"
#include "support/SoundLevels.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/driving/Wheel.h"

namespace ossmark {
namespace {

using Names = std::vector<std::string>;

struct CuesTest : GameTest {
    CuesTest() { game.Step(); }

    Names Heard() { return std::exchange(heard, {}); }

    SoundEngine& sound = world.Get<SoundEngine>();
    Names heard;
    // Declared after the list it writes to, so it is destroyed first and the callback never
    // outlives its target.
    Subscription listening = sound.posted.Subscribe([this](std::string_view name) { heard.emplace_back(name); });
};

TEST_F(CuesTest, TheMusicFollowsTheScreens) {
    struct Screen final : UILayerComponent {
        [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }
        [[nodiscard]] LayerMusic Music() const override { return music; }
        LayerMusic music{};
    } screen;
    using enum LayerMusic;
    // Nine screens give five cues. The repeated Action and Menu add none, nor does Unchanged, nor
    // the Action that comes straight after Lose.
    for (const LayerMusic music : {Menu, Action, Action, Unchanged, Lose, Action, Win, Menu, Menu}) {
        screen.music = music;
        UILayerComponent::OnUILayerShown.Raise(screen);
    }
    EXPECT_EQ(Heard(), (Names{"music_menu", "music_action", "music_lose", "music_win", "music_menu"}));
}

TEST_F(CuesTest, TheCarReportsHitsDriftsAndRampages) {
    game.Instantiate("Audio/CarAudio.prefab");
    auto& player =
        game.InstantiateText("{tag: Player, components: {Health: , DamageReceiver: }}").Require<DamageReceiver>();
    auto& crate = game.InstantiateText("components: {Health: , DamageReceiver: }").Require<DamageReceiver>();
    game.Run(1.1f);
    // Drops whatever was posted while the prefab and the two objects came up.
    Heard();
    // The three hits on the player give three car_hit cues, with one car_alarm ahead of the first.
    // The hit on the crate must add nothing.
    for (DamageReceiver* receiver : {&player, &player, &crate, &player}) {
        DamageReceiver::OnDamage.Raise(*receiver, 1, {});
        game.Step();
    }
    EXPECT_EQ(Heard(), (Names{"car_alarm", "car_hit", "car_hit", "car_hit"}));

    // Drifting is reported anew in each frame. Frames one and two are one drift, the quiet third
    // frame ends it, and the fourth starts another, hence two loops.
    for (const bool drifting : {true, true, false, true}) {
        if (drifting) Wheel::InDrift.Raise();
        game.Step();
    }
    EXPECT_EQ(Heard(), Names(2, "drift_loop"));

    // The tasks would ask this hollow enemy how it died.
    for (const auto& task : game.Resolve<DailyTasksMgr>().Tasks()) task->Finish();
    EnemyController enemy;
    const auto kill = [&](int count) {
        for (int i = 0; i < count; ++i) EnemyController::OnEnemyDied.Raise(enemy);
        game.Step();
        return Heard();
    };
    // The sixth kill is the one that sets off the cue, so five stay silent and one more is enough.
    EXPECT_EQ(kill(5), Names{});
    EXPECT_EQ(kill(1), Names{"rampage"});
    EXPECT_EQ(kill(9), Names{}) << "during the cool-down";
    // Long enough for both the cool-down to end and the nine kills to be forgotten. If they still
    // counted, the next five would already post a rampage.
    game.Run(16);
    EXPECT_EQ(kill(5), Names{}) << "the earlier kills have aged out";
    EXPECT_EQ(kill(1), Names{"rampage"});
}

TEST_F(CuesTest, TheCountdownCountsFromThree) {
    const auto& countdown = game.Instantiate("Audio/Countdown.prefab").Require<Countdown>();
    Heard();
    // Starts at 4 and ends at 0 to show that numbers outside 3 to 1 post nothing.
    for (int i = 4; i >= 0; --i) countdown.PlayCountdown(i);
    countdown.PlayStart();
    countdown.PlayNewWave();
    EXPECT_EQ(Heard(), (Names{"count_3", "count_2", "count_1", "count_go", "wave_horn"}));
}

TEST_F(CuesTest, ASwitchIsPostedWhenItChangesAndAMissingOneReadsOff) {
    auto& audio = game.Resolve<AudioManager>();
    Heard();
    audio.SetEnableSFX(true);
    audio.SetEnableSFX(false);
    // The saved object has no entry for music, so that switch reads as off and posts its change
    // ahead of the effects' one.
    audio.Read(SaveObject{{"sfx", true}}, 4);
    EXPECT_EQ(Heard(), (Names{"SOUND_SETTINGS_sfx_off", "SOUND_SETTINGS_music_off", "SOUND_SETTINGS_sfx_on"}));
}

TEST(AudioManager, MusicThatWasSwitchedOffStaysOffAfterARestart) {
    const TemporaryFolder data;
    // Each game is torn down at the end of its round, before the next one opens the same folder.
    // The first must be heard before its music is switched off, and the second must start quiet
    // from the stored setting alone.
    for (const bool firstLaunch : {true, false}) {
        HeadlessGame game({.dataFolder = data.path});
        auto& sound = game.world.Get<SoundEngine>();
        sound.StartCapture();
        game.Run(1);
        EXPECT_EQ(SoundLevels(sound.TakeCapture()).peak > 0.01f, firstLaunch);
        game.Resolve<AudioManager>().SetEnableMusic(false);
    }
}

}  // namespace
}  // namespace ossmark
