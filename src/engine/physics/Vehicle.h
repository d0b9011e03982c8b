#pragma once

#include <span>

#include "engine/physics/BodyProxy.h"

namespace ossmark {

/// Carries a body on its wheels.
class Vehicle final : private btVehicleRaycaster {
public:
    Vehicle(BodyProxy& chassis, std::span<WheelCollider* const> wheels);

    /// Before Bullet's step, so that the springs and gravity cancel within it and a parked car has no velocity.
    void Step(float seconds);

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    void Report(WheelCollider& wheel, const btWheelInfo& info, float seconds) const;
    void KeepUpright(float seconds);

    BodyProxy& chassis;
    std::span<WheelCollider* const> wheels;
    LayerMask ground;
    btRaycastVehicle vehicle;
};

}  // namespace ossmark
