/*
 * Converts speeds between kilometres per hour and metres per second: 36 becomes 10.
 */
#pragma once

namespace ossmark {

struct SpeedConverter {
    static constexpr float ConvertKmphToMps(float kmphSpeed) { return kmphSpeed * 1000 / 3600; }
    static constexpr float ConvertMpsToKmph(float mpsSpeed) { return mpsSpeed * 3.6f; }
};

}  // namespace ossmark
