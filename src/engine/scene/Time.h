#pragma once

#include <cstdint>

namespace ossmark {

/// The world's clocks, in seconds. The calendar is the host's Clock.
struct Time {
    static constexpr float physicsStep = 1.0f / 60;

    /// At 0 frames go on with a `delta` of 0 and physics steps stop.
    float scale = 1;

    /// Game time, which follows the scale.
    double now = 0;

    /// The length of this frame, or of the physics step while one runs.
    float delta = 0;

    double realNow = 0;
    float realDelta = 0;

    uint64_t frame = 0;
    uint64_t step = 0;
    bool inPhysicsStep = false;

    /// Where this frame lies between the last two physics states, from 0 to 1.
    float stepBlend = 1;
};

}  // namespace ossmark
