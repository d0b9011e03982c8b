#pragma once

#include "engine/audio/Tone.h"

namespace ossmark {

struct Clip {
    [[nodiscard]] float Seconds() const { return static_cast<float>(samples.size() / channels) / sampleRate; }

    int channels = 1;
    std::vector<int16_t> samples;  ///< Interleaved, at full scale.
};

/// Plays every layer's score and adds the room. Music has two channels, effects one, so that they can be placed.
Clip Synthesize(const SoundDescription& sound);

}  // namespace ossmark
