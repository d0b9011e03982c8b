#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace ossmark {

class Rigidbody;

struct WheelHit {
    Vec3 point;
    Vec3 normal;

    /// From -1 (locked) to 1 (spinning).
    float forwardSlip = 0;

    /// The tyre's speed to its right, as a share of its speed ahead.
    float sidewaysSlip = 0;
};

/// A sprung wheel that carries the Rigidbody above it. Its object is the top of the suspension.
class WheelCollider final : public Component {
public:
    static void Describe(Type<WheelCollider>& type);

    [[nodiscard]] bool IsGrounded() const { return hit.has_value(); }
    [[nodiscard]] const std::optional<WheelHit>& GroundHit() const { return hit; }

    /// Where the wheel is: sprung, steered and rolled.
    [[nodiscard]] Pose WheelPose() const;

    /// Newton metres. Braking holds over driving.
    float motorTorque = 0;
    float brakeTorque = 0;

    /// Degrees to the right.
    float steerAngle = 0;

    float radius = 0.35f;
    float suspensionDistance = 0.4f;

    /// For each kilogram of the body.
    float spring = 40;
    float damper = 4;

    /// The most force that the tyre passes on, as a multiple of its load.
    float grip = 2.5f;

    /// How much cornering leans the body, from 0 to 1.
    float lean = 0.1f;
    LayerMask ground = allLayers;

private:
    friend class Vehicle;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> body;
    std::optional<WheelHit> hit;
    float extension = 0;
    float rollDegrees = 0;
    float rollingSpeed = 0;
};

}  // namespace ossmark
