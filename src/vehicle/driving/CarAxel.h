#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Wheel;

enum class SteerType : int8_t { Fixed = 0, Steer = 1, Inverse = -1 };
OSSMARK_ENUM(SteerType, Fixed, Steer, Inverse)

struct CarAxel {
    static constexpr int wheelsCount = 2;

    static void Describe(Type<CarAxel>& type);

    /// With a wheel in the air, both keep the torque that they had.
    void ApplyTorque(float torque) const;
    void ApplyBreakTorque(float torque) const;
    void ApplySteer(float degrees) const;
    void ApplyDrag(bool drag) const;

    /// With both wheels.
    [[nodiscard]] bool IsGrounded() const;

    /// The radius.
    [[nodiscard]] float GetWheelSize() const;

    SteerType steerType = SteerType::Fixed;
    bool isMotorized = false;
    Ref<Wheel> left;
    Ref<Wheel> right;
    bool hasBreaks = true;
};

}  // namespace ossmark
