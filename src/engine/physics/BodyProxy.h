#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"

namespace ossmark {

class Joint;
class Simulation;
class Vehicle;
class WheelCollider;

/// What the simulation keeps of a Rigidbody. A change to its make-up takes it out of the dynamics, and the next
/// Prepare puts it back.
class BodyProxy {
public:
    BodyProxy(Rigidbody& body, Simulation& simulation);
    ~BodyProxy();

    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    void Attach(WheelCollider& wheel);
    void Detach(WheelCollider& wheel);

    /// Brings the simulated body in line with its component and its object.
    void Prepare();
    void RollWheels(float seconds);
    void MoveObject();
    void Leave();
    void Stop();

    [[nodiscard]] bool IsSimulated() const { return rigid.isInWorld(); }
    [[nodiscard]] bool IsMoving() const { return IsSimulated() && !body.IsKinematic() && rigid.isActive(); }

    /// Takes the object's pose as one that the body has already.
    void AcceptPose() { poseVersion = body.GetObject().PoseVersion(); }

    /// Its centre of mass and its axes, going by its object.
    [[nodiscard]] btTransform Frame() const;

    Rigidbody& body;
    Simulation& simulation;
    btRigidBody rigid;
    std::vector<Joint*> joints;
    size_t slot = 0;

    /// How many objects lie above its own.
    int depth = 0;

private:
    void Join();
    void BuildCompound(const btTransform& frame);
    void SetUpMass();
    void FollowObject();
    [[nodiscard]] Layer CurrentLayer() const;

    std::vector<ColliderProxy*> colliders;
    std::vector<std::shared_ptr<btConvexShape>> shapes;
    btCompoundShape compound{false};
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<Vehicle> vehicle;
    Layer layer;
    Vec3 scale{1};
    uint32_t poseVersion = 0;
};

}  // namespace ossmark
