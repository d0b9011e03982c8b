/*
 * Opens missions in a full game and judges the sound by the captured samples as well as by the cue
 * names. The fixture keeps the names in a set, so order and repeats are lost and a test can only
 * ask whether a cue occurred. Levels are taken over the stretch since the previous capture was
 * collected, which lets one test compare several switch settings in a single mission.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/GameTest.h"
#include "engine/audio/SoundEngine.h"
#include "foundation/audio/AudioManager.h"
#include "playtest/Autopilot.h"
#include "playtest/MissionPlay.h"
#include "support/SoundLevels.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

constexpr float audible = 0.005f;
// Compared with a peak, whereas the audible limit is compared with an rms level, so a single stray
// sample is enough to fail.
constexpr float silence = 0.0001f;

/// The limiter lets a crest touch full scale; a clipped one stays there.
int FlatTops(std::span<const float> stereo) {
    const auto isFull = [&](size_t at) { return std::abs(stereo[at]) > 0.9999f; };
    int count = 0;
    // Samples of the two channels alternate, so steps of 2 stay within one channel, and starting
    // at 4 keeps the look back in range. A channel that is full for four samples in a row counts
    // 2, while one or two full samples count 0.
    for (size_t at = 4; at < stereo.size(); ++at) count += isFull(at) && isFull(at - 2) && isFull(at - 4);
    return count;
}

class MissionSound : public GameTest {
protected:
    /// The music follows the screens from the game's first frame on.
    MissionSound() { game.Step(); }

    SoundEngine& sound = world.Get<SoundEngine>();
    AudioManager& switches = game.Resolve<AudioManager>();
    std::set<std::string> heard;
    Subscription listening = sound.posted.Subscribe([this](std::string_view name) { heard.emplace(name); });
};

TEST_F(MissionSound, IsNeverSilentAndNeverClips) {
    sound.StartCapture();
    // The loudest that it gets: a crowded mission, with the shotgun.
    const PlaytestOptions options{
        .mission = CAREER_MISSIONS::ID::S_01_M_19, .car = CARS_CARS::ID::CAR_HEAVY_1, .carLevel = 10};
    OpenMission(game, options);
    PlayMission(game, options);
    const std::vector<float> mix = sound.TakeCapture();

    EXPECT_LE(SoundLevels(mix).peak, 1);
    EXPECT_EQ(FlatTops(mix), 0);
    constexpr size_t window = 100'000;  // About a second.
    // Without a minimum length, a capture that broke off early would pass the loop below with few
    // windows or none.
    ASSERT_GT(mix.size(), 10 * window);
    for (size_t at = 0; at + window <= mix.size(); at += window) {
        EXPECT_GT(SoundLevels(std::span(mix).subspan(at, window)).rms, audible) << "at sample " << at;
    }
    EXPECT_THAT(heard, testing::IsSupersetOf({"music_action", "count_go", "shot_shotgun", "enemy_die", "ui_goal"}));
}

TEST_F(MissionSound, EachSwitchSilencesItsOwnSounds) {
    sound.StartCapture();
    OpenMission(game, {});
    Autopilot autopilot(game);
    // Steers and steps for the given frames, then returns the levels of just that stretch.
    const auto drive = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame, game.Step()) autopilot.Drive();
        return SoundLevels(sound.TakeCapture());
    };
    const auto hear = [&](bool effects, bool music) {
        switches.SetEnableSFX(effects);
        switches.SetEnableMusic(music);
        // The result is thrown away on purpose: collecting it keeps the fade out of the 90 frames
        // that are measured.
        drive(60);  // The fade.
        return drive(90);
    };
    drive(240);

    EXPECT_GT(hear(true, false).rms, audible);
    EXPECT_GT(hear(false, true).rms, audible);
    // Silence could also mean that nothing happened. Emptying the set first shows that cues other
    // than the switches' own were still posted while nothing could be heard.
    heard.clear();
    EXPECT_LT(hear(false, false).peak, silence);
    EXPECT_THAT(heard, testing::Contains(testing::Not(testing::StartsWith("SOUND_SETTINGS")))) << "nothing went on";
    EXPECT_GT(hear(true, true).rms, audible);
}

TEST_F(MissionSound, AShieldRingsWhileItHoldsAndAFallEndsWithAChime) {
    OpenMission(game, {});
    game.Step(2);
    SceneObject& car = *game.Resolve<CarProvider>().GetCurrentCar();
    car.Require<DamageReceiver>().Damage(1, DamageType::BULLET);
    // Proves that a hit without a charged shield does not ring, so the shield_hit found at the end
    // stems from the second hit.
    EXPECT_FALSE(heard.contains("shield_hit"));
    car.Require<Shield>().Recovery(10, false);
    car.Require<DamageReceiver>().Damage(1, DamageType::BULLET);
    car.SetPosition({0, -50, 0});
    game.Step(2);
    EXPECT_THAT(heard, testing::IsSupersetOf({"shield_hit", "car_respawn"}));
}

}  // namespace
}  // namespace ossmark
