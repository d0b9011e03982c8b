/*
 * Turns short written descriptions into clips and checks the samples themselves: their pitch,
 * their timing and the join of a loop. Describe parses the text and Synthesize renders it, so a
 * faulty description is refused before there is any sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/Synthesizer.h"
#include "engine/content/Node.h"

namespace ossmark {
namespace {

SoundDescription Describe(const std::string& text) {
    // Parse expects a named entry, so the text becomes the value of a single one. The file name
    // given here is what error messages start with.
    return SoundDescription::Parse(Node::Parse("sound: " + text, "Test.sounds").Entries()[0]);
}

/// Hz, from the rising zero crossings between two times.
float PitchOf(const Clip& clip, float from, float to) {
    int crossings = 0;
    // Reads one sample past the window, so the window has to end before the clip does, or at()
    // throws.
    for (size_t i = from * sampleRate; i < to * sampleRate; ++i) {
        crossings += clip.samples.at(i) < 0 && clip.samples.at(i + 1) >= 0;
    }
    return crossings / (to - from);
}

TEST(Synthesizer, PlaysAScoreAtItsPitchesAndTimes) {
    // A step lasts 0.5 s here. The phrase takes three, A4, its hold and Bb3, and the dot adds a
    // rest. After the bar line it comes twice, 12 semitones lower, which makes 10 steps or 5 s.
    const Clip clip = Synthesize(Describe("{tempo: 30, phrases: {up: A4 - Bb3}, layers: [{notes: up . | up-12*2}]}"));
    EXPECT_NEAR(clip.Seconds(), 5, 0.03f);
    const std::pair<float, float> expected[]{{0, 440}, {0.5f, 440}, {1, 233}, {1.5f, 0}, {2, 220}, {4.5f, 116.5f}};
    // The window stays clear of the step's edges. In its 0.4 s one crossing more or less changes
    // the result by 2.5 Hz, which the tolerance of 3 allows.
    for (const auto& [time, pitch] : expected) EXPECT_NEAR(PitchOf(clip, time + 0.05f, time + 0.45f), pitch, 3) << time;
}

TEST(Synthesizer, ADroneLoopsWithoutASeam) {
    const Clip clip = Synthesize(Describe("{loop: 1, layers: [{pitch: 100}]}"));
    // One second holds exactly 100 periods, so the last sample leads straight into the first.
    ASSERT_EQ(clip.samples.size(), size_t{sampleRate});
    for (size_t i = 0; i < clip.samples.size(); i += 7) {
        ASSERT_NEAR(clip.samples[i] / 32767.0, std::sin(2 * pi * 100 * i / sampleRate), 0.03) << i;
    }
}

TEST(Synthesizer, NamesWhatIsWrongWithADescription) {
    const std::pair<const char*, const char*> cases[]{
        {"{layers: [{wave: Organ, decay: 1}]}", "expected one of Sine"},
        {"{layers: [{pitch: 100}]}", "needs a length"},
        {"{layers: [{pitch: [100, 0], decay: 1}]}", "expected a number from"},
        {"{layers: [{notes: C4}]}", "tempo"},
        {"{tempo: 90, layers: [{notes: H4}]}", "'H4' is neither"},
        {"{tempo: 90, phrases: {again: again}, layers: [{notes: again}]}", "contains itself"},
        {"{tempo: 90, bars: 1, layers: [{notes: x*15}]}", "15 steps do not fill"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            Describe(text);
            // Reached only if the description was accepted, which is a failure too.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Test.sounds:1") && message.find(problem) != message.npos) << message;
        }
    }
}

}  // namespace
}  // namespace ossmark
