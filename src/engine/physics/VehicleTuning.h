#pragma once

#include <array>

namespace ossmark {

template <class T>
class Type;

/// How a Rigidbody on WheelColliders rights itself while some wheels are off the ground, and hops free of what it has
/// got wedged on.
struct VehicleTuning {
    static void Describe(Type<VehicleTuning>& type);

    /// The turn back upright: radians per second squared for each unit of tilt, and per second against its spin.
    float uprightSpring = 40;
    float uprightDamper = 8;

    /// The height of the body's up axis below which it lies on its roof and stays there.
    float overturned = -0.3f;

    /// Metres between the two last places at which it stood on all its wheels. It hops back towards the earlier one.
    float footingSpacing = 5;

    /// Slower than this, in metres per second, and neither braking nor on all its wheels, it is stranded.
    float strandedSpeed = 1;
    float secondsBeforeHop = 0.6f;
    float hopSeconds = 0.7f;

    /// Metres per second: up, for the first, the second and each later hop until it stands on all its wheels some
    /// metres from where it last did; and back.
    std::array<float, 3> hopUpSpeeds{7, 11, 15};
    float hopBackSpeed = 6;
};

}  // namespace ossmark
