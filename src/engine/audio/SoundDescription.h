#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/audio/Score.h"

namespace ossmark {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
OSSMARK_ENUM(Wave, Sine, Triangle, Saw, Square, Noise)

/// What a switch silences.
enum class SoundBus { Effects, Music };
OSSMARK_ENUM(SoundBus, Effects, Music)

/// A frequency that moves during a note: one number, [from, to] across the note, or [from, to, time constant].
struct Sweep {
    [[nodiscard]] float At(float time, float length) const;

    float from = 0;
    float to = 0;
    float timeConstant = 0;
};

/// Written [rate, depth].
struct Modulation {
    float rate = 0;
    float depth = 0;
};

/// One oscillator with its filters and envelope, and when it plays. Times are in seconds.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Sweep pitch{1, 1};   ///< Hz, or a factor on the pitch of the score's notes.
    float detune = 0;    ///< Adds two oscillators this many semitones above and below.
    Modulation fm;       ///< Rate as a multiple of the pitch, depth in radians. It fades with the envelope.
    Modulation vibrato;  ///< Hz, semitones.
    Modulation tremolo;  ///< Hz, 0 to 1.
    float drive = 0;     ///< Saturation, before the filters.
    Sweep lowpass;       ///< Hz; 0 for none.
    Sweep highpass;
    float resonance = 0.7f;

    float attack = 0.002f;
    float decay = 0;  ///< Time constant of the fall to `sustain`; 0 for no fall.
    float sustain = 0;
    float length = 0;  ///< Until the release. 0 for the length of the score's note.
    float release = 0.02f;

    float gain = 1;
    float pan = 0;    ///< -1 to 1; only music has two channels.
    Modulation echo;  ///< Delay, gain of each repeat.
    float at = 0;
    float step = 0;  ///< The length of one step of the score.
    Score score{{Note{}}, 1};
};

/// A named sound event: a sound to synthesise and how to play it, or a switch to throw.
struct SoundDescription {
    static SoundDescription Parse(const Node& entry);

    std::string name;
    SoundBus bus = SoundBus::Effects;
    std::optional<bool> turnsBus;  ///< Set for a switch, which has no layers.

    std::vector<SoundLayer> layers;
    float volume = 0.5f;  ///< The peak, from 0 to 1.
    float reverb = 0;
    float loop = 0;  ///< Its length; 0 for a sound that ends. What rings past the end sounds at the start.

    bool flat = false;       ///< Heard in the middle, wherever it is posted.
    float pitchSpread = 0;   ///< Each play is up to this many semitones off.
    int voices = 3;          ///< How many may sound at once; one more ends the oldest.
    float interval = 0.04f;  ///< A play this soon after the last is dropped.
};

}  // namespace ossmark
