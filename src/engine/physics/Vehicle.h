#pragma once

#include <span>

#include "engine/physics/BodyProxy.h"

namespace ossmark {

/// Carries a body on its wheels. While some are off the ground it levels the body, and hops free of whatever it has
/// got wedged on, as the body's VehicleTuning says.
class Vehicle final : private btVehicleRaycaster {
public:
    Vehicle(BodyProxy& chassis, std::span<WheelCollider* const> wheels);

    /// Before Bullet's step, so that the springs and gravity cancel within it and a parked car has no velocity.
    void Step(float seconds);

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    void Report(WheelCollider& wheel, const btWheelInfo& info, float seconds) const;
    void NoteFooting();
    void KeepUpright(const Vec3& up, float seconds);
    void HopIfStranded(float seconds);
    [[nodiscard]] const VehicleTuning& Tuning() const { return chassis.body.vehicle; }

    BodyProxy& chassis;
    std::span<WheelCollider* const> wheels;
    LayerMask ground;
    btRaycastVehicle vehicle;

    /// The last two places, some metres apart, at which it stood on all its wheels.
    Vec3 footing;
    Vec3 earlierFooting;
    float strandedSeconds = 0;
    float hopSecondsLeft = 0;
    size_t hopsInVain = 0;
};

}  // namespace ossmark
