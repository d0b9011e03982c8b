/*
 * Passes the engine's torque, brake, steering and drag on to the two wheels of an axle. Both
 * wheels must be set, since none of the methods tests for them.
 */
#include "vehicle/driving/CarAxel.h"

#include "engine/content/Type.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/driving/Wheel.h"

namespace ossmark {

void CarAxel::Describe(Type<CarAxel>& type) {
    type.Field("steerType", &CarAxel::steerType)
        .Field("isMotorized", &CarAxel::isMotorized)
        .Field("left", &CarAxel::left)
        .Field("right", &CarAxel::right)
        .Field("hasBreaks", &CarAxel::hasBreaks);
}

void CarAxel::ApplyTorque(float torque) const {
    if (!isMotorized || !IsGrounded()) return;
    // The torque is shared, so 300 gives each wheel 150, whereas ApplyBreakTorque gives each wheel
    // the full value.
    left->colliderWheel->motorTorque = right->colliderWheel->motorTorque = torque / wheelsCount;
}

void CarAxel::ApplyBreakTorque(float torque) const {
    if (hasBreaks) left->colliderWheel->brakeTorque = right->colliderWheel->brakeTorque = torque;
}

void CarAxel::ApplySteer(float degrees) const {
    // The enum's value is the factor: 20 degrees become 20 for Steer, -20 for Inverse and 0 for
    // Fixed.
    left->colliderWheel->steerAngle = right->colliderWheel->steerAngle = static_cast<int>(steerType) * degrees;
}

void CarAxel::ApplyDrag(bool drag) const {
    // Written on each call, so the flags also clear when the drag ends or a wheel lifts off.
    left->isDrag = right->isDrag = drag && isMotorized && IsGrounded();
}

bool CarAxel::IsGrounded() const {
    return left->colliderWheel->IsGrounded() && right->colliderWheel->IsGrounded();
}

float CarAxel::GetWheelSize() const {
    // Reads the left wheel only and so takes the right one to be of equal size.
    return left->colliderWheel->radius;
}

}  // namespace ossmark
