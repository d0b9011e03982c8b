#pragma once

#include "engine/physics/Convex.h"

namespace ossmark {

/// What the simulation keeps of a collider.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    /// Brings `convex` to where the object is now.
    void Follow();
    [[nodiscard]] bool HasMoved() const { return poseVersion != collider.GetObject().PoseVersion(); }
    [[nodiscard]] Layer GetLayer() const { return collider.GetObject().layer; }
    [[nodiscard]] bool IsStatic() const { return !collider.isTrigger && !collider.AttachedRigidbody(); }

    Collider& collider;
    Convex convex;

    /// New with each enabling, and rising: it orders whatever is reported.
    uint64_t id = 0;
    size_t slot = 0;
    btDbvtNode* leaf = nullptr;
    bool hasCollisionListener = false;

    /// A static collider's part in the dynamics.
    std::unique_ptr<btCollisionObject> fixture;

    /// Shared with the compound of its body, which may outlast a change of scale by a step.
    std::shared_ptr<btConvexShape> shape;

private:
    Vec3 scale{0};
    uint32_t poseVersion = 0;
};

}  // namespace ossmark
