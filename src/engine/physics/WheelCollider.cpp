/*
 * Ties a wheel to the Rigidbody above it while it is enabled, and works out where to show it from
 * the extension, roll and steering that Vehicle and its driver leave in it.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/content/Type.h"
#include "engine/physics/BodyProxy.h"

namespace ossmark {

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("grip", &WheelCollider::grip)
        .Field("lean", &WheelCollider::lean)
        .Field("ground", &WheelCollider::ground);
}

Pose WheelCollider::WheelPose() const {
    const SceneObject& mount = GetObject();
    // The hub hangs below the mount by the current spring length, along the mount's own up axis.
    return {mount.Position() - mount.Up() * extension, mount.Rotation() * Euler(rollDegrees, steerAngle, 0)};
}

void WheelCollider::OnEnable() {
    // The wheel hangs at full length until a Vehicle reports on it.
    extension = suspensionDistance;
    body = GetObject().GetComponentInParent<Rigidbody>();
    if (!body) throw ContentError(GetObject().FullName() + ": a WheelCollider needs a Rigidbody above it");
    body->Proxy().Attach(*this);
}

void WheelCollider::OnDisable() {
    // IsGrounded must not stay true on a wheel that no longer gets reports.
    hit.reset();
    if (body) body->Proxy().Detach(*this);
}

}  // namespace ossmark
