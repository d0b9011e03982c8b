/*
 * Refreshes a collider's convex from its object's pose, making a new shape only when the scale
 * changes.
 */
#include "engine/physics/ColliderProxy.h"

namespace ossmark {

void ColliderProxy::Follow() {
    const Pose& pose = collider.GetObject().WorldPose();
    if (!shape || pose.scale != scale) {
        scale = pose.scale;
        // Mirrored objects have negative scales, which would give negative sizes.
        shape = collider.MakeShape(glm::abs(scale));
        shape->setUserPointer(this);
        // The fixture must not keep pointing at the replaced shape.
        if (fixture) fixture->setCollisionShape(shape.get());
    }
    convex = {shape.get(), ToBullet(pose.TransformPoint(collider.center), pose.rotation)};
    poseVersion = collider.GetObject().PoseVersion();
}

}  // namespace ossmark
