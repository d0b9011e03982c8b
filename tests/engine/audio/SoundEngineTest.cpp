/*
 * Plays the shipped sound bank through a headless world and judges the captured output by its
 * levels. The fixture starts capturing at once, Record runs the world for a while and takes what
 * was captured, and Hear and Settled reduce that to levels. Sounds fade in and out, so a test that
 * compares steady levels goes through Settled, which throws the first part away. Sounds start
 * either by name through the engine or from an emitter on an object.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioTypes.h"
#include "engine/audio/EngineSound.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/SoundEngine.h"
#include "engine/audio/Synthesizer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/World.h"
#include "support/SoundLevels.h"

namespace ossmark {
namespace {

// The gap up to audible leaves room between the two checks: a level in between passes as neither
// silent nor heard.
constexpr float silence = 1e-4f;
constexpr float audible = 0.01f;

struct SoundEngineTest : testing::Test {
    SoundEngineTest() {
        // The world and the bank are already built when this body runs, so the types are
        // registered just in time for the components and prefabs that the tests add.
        AddAudioTypes(types);
        sound.StartCapture();
    }

    std::vector<float> Record(float seconds) {
        // Part of a frame counts as a whole one: 0.02 s is 1.2 frames and runs 2.
        for (int frame = 0; frame < seconds * 60; ++frame) world.RunFrame();
        return sound.TakeCapture();
    }

    SoundLevels Hear(float seconds) { return SoundLevels(Record(seconds)); }

    /// After the fades.
    SoundLevels Settled() {
        // Takes the capture and drops it, so that the fades do not count in the levels that
        // follow.
        Record(0.8f);
        return Hear(0.5f);
    }

    SoundEmitter& AddEmitter(const char* event) {
        SoundEmitter& emitter = world.Root().AddChild("Emitter").AddComponent<SoundEmitter>();
        // The emitter gets a plain pointer to an event that the bank owns, so the bank has to stay
        // loaded while it plays. A name that the bank lacks throws here.
        emitter.event.sound = bank->events.at(event).get();
        return emitter;
    }

    TemporaryFolder data;
    HeadlessHost host{data.path};
    TypeRegistry types;
    World world{host, types, ExecutableFolder() / "content"};
    SoundEngine& sound = world.AddSystem<SoundEngine>(world);
    Asset<SoundBank> bank = SoundBank::Main(world.GetContent());
};

TEST_F(SoundEngineTest, EveryShippedEffectIsHeardAndAllAtOnceDoNotClip) {
    std::vector<std::string> effects;
    for (const auto& [name, event] : bank->events) {
        // Events that turn a bus on or off make no sound of their own to check, and would disturb
        // the others.
        if (event->bus == SoundBus::Effects && !event->turnsBus) effects.push_back(name);
    }
    for (const std::string& name : effects) {
        const VoiceId voice = sound.Post(name);
        EXPECT_GT(Hear(0.4f).peak, 0.05f) << name;
        sound.Stop(voice);
        // Lets the stopped sound die away, so that it cannot pass for the next one.
        Record(0.15f);
    }
    EXPECT_LT(Settled().peak, silence);

    for (size_t frame = 0; frame < 120; ++frame) {
        // Starts one effect further along in each frame, so no effect always comes first: with
        // three of them, frame 1 posts 1, 2, 0.
        for (size_t i = 0; i < effects.size(); ++i) sound.Post(effects[(frame + i) % effects.size()]);
        world.RunFrame();
    }
    const std::vector<float> din = sound.TakeCapture();
    EXPECT_GT(SoundLevels(din).rms, 0.1f);
    EXPECT_LE(SoundLevels(din).peak, 1.0f);
    EXPECT_THROW(sound.Post("no_such_sound"), ContentError);
}

TEST_F(SoundEngineTest, EachSwitchSilencesItsOwnBus) {
    sound.Post("music_action");
    sound.Post("SOUND_SETTINGS_sfx_off");
    EXPECT_GT(Settled().rms, audible);

    sound.Post("SOUND_SETTINGS_music_off");
    // The effects bus is still off here. The loop is posted all the same, and is needed at the end
    // of the test.
    sound.Post("flame_loop");
    Record(0.8f);
    sound.Post("explosion_big");
    sound.Post("music_win");
    EXPECT_LT(Hear(0.5f).peak, silence);

    sound.Post("SOUND_SETTINGS_sfx_on");
    // Nothing was posted since the switch and music is still off, so what is heard must have been
    // posted while the bus was silent.
    EXPECT_GT(Settled().rms, audible);
}

TEST_F(SoundEngineTest, MusicReturnsAfterAnEndingAndPausesWithTheApplication) {
    sound.Post("music_menu");
    sound.Post("music_lose");
    // Gives the ending time to run out. What is heard after it is the music that came back.
    Record(8);
    EXPECT_GT(Settled().rms, audible);
    host.Send(PauseEvent{true});
    EXPECT_LT(Settled().peak, silence);
    host.Send(PauseEvent{false});
    EXPECT_GT(Settled().rms, audible);
}

TEST_F(SoundEngineTest, ALoopFollowsItsObjectAndEndsWithIt) {
    world.Root().AddChild("Ear").AddComponent<SoundListener>();
    SoundEmitter& emitter = AddEmitter("flame_loop");
    emitter.GetObject().SetPosition({-12, 0, 0});
    emitter.Play();
    const SoundLevels near = Settled();
    EXPECT_GT(near.left, near.right * 2);

    emitter.GetObject().SetPosition({45, 0, 0});
    const SoundLevels far = Settled();
    EXPECT_GT(far.right, far.left * 2);
    // The object is now almost four times as far away, so the level must drop as well as change
    // sides.
    EXPECT_LT(far.rms, near.rms / 2);

    // Stopped game time silences the loop without ending it, as it has to return with the scale.
    world.GetTime().scale = 0;
    EXPECT_LT(Settled().peak, silence);
    world.GetTime().scale = 1;
    EXPECT_GT(Settled().peak, audible);
    emitter.GetObject().Destroy();
    EXPECT_LT(Settled().peak, silence);
}

TEST_F(SoundEngineTest, AShotRingsOutUnlessItsObjectWasOnlyPassingThrough) {
    SoundEmitter& emitter = AddEmitter("explosion_big");
    SceneObject& object = emitter.GetObject();
    emitter.playOnEnable = true;
    // No frame runs between these switches, so the shot must not be heard although the object was
    // active for a moment.
    for (const bool active : {false, true, false}) object.SetActive(active);
    EXPECT_LT(Hear(0.2f).peak, silence);

    object.SetActive(true);
    Record(0.02f);
    // The shot has had two frames to begin, and from then on it plays to its end without its
    // object.
    object.SetActive(false);
    Record(0.2f);
    EXPECT_GT(Hear(0.2f).rms, audible);
}

TEST_F(SoundEngineTest, TheEnginesPitchFollowsItsRpm) {
    const SceneObject& prefab = world.GetContent().LoadTemplate("Audio/EngineSound.prefab");
    auto& engine = world.Instantiate(prefab, &world.Root()).Require<EngineSound>();
    // A signal's slope over its level rises with its pitch.
    const auto brightnessAt = [&](float rpm) {
        engine.rpm = rpm;
        Record(0.8f);
        const std::vector<float> signal = Record(0.5f);
        std::vector<float> slope(signal.size() - 2);
        // Two apart, because left and right samples alternate and a channel must be compared with
        // itself.
        for (size_t i = 0; i < slope.size(); ++i) slope[i] = signal[i + 2] - signal[i];
        // Dividing by the level cancels the volume, so an engine that merely gets louder does not
        // count as brighter.
        return SoundLevels(slope).rms / SoundLevels(signal).rms;
    };
    EXPECT_GT(brightnessAt(engine.maxRpmLimit), brightnessAt(0) * 2);
    engine.masterVolume = 0;
    EXPECT_LT(Settled().peak, silence);
}

}  // namespace
}  // namespace ossmark
