#pragma once

#include <vector>

#include "engine/audio/SoundDescription.h"

namespace ossmark {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

/// One note of a layer, held for `length` seconds, with its release. One seed gives one noise.
Samples RenderTone(const SoundLayer& layer, float notePitch, float length, uint64_t seed);

}  // namespace ossmark
