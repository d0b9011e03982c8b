/*
 * Sums the squares of interleaved stereo samples, even indices left and odd right, into levels
 * that stay 0 for an empty span.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace ossmark {

/// Figures of captured sound, whose full scale is 1.
struct SoundLevels {
    explicit SoundLevels(std::span<const float> stereo) {
        for (size_t i = 0; i < stereo.size(); ++i) {
            peak = std::max(peak, std::abs(stereo[i]));
            (i % 2 ? right : left) += stereo[i] * stereo[i] * 2 / stereo.size();
        }
        // Needs left and right while they are still mean squares, so it comes before their roots.
        rms = std::sqrt((left + right) / 2);
        left = std::sqrt(left);
        right = std::sqrt(right);
    }

    float peak = 0;
    float rms = 0;
    float left = 0;
    float right = 0;
};

}  // namespace ossmark
