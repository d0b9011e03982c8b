/*
 * Holds two bodies together with a Bullet cone-twist constraint. OnCreate fixes the shared pivot
 * as a pose in the space of each body's object, OnEnable lists the joint with both bodies, and
 * Connect builds the constraint only when both are simulated. Disconnect undoes that and may run
 * with nothing built.
 */
#include "engine/physics/Joint.h"

#include "engine/content/Type.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Simulation.h"

namespace ossmark {
namespace {

Pose InSpaceOf(const SceneObject& object, const Vec3& position, const Quat& rotation) {
    return {object.WorldPose().InverseTransformPoint(position), glm::conjugate(object.Rotation()) * rotation};
}

btTransform InFrameOf(const BodyProxy& body, const Pose& local) {
    // Bullet measures a constraint's frames from the rigid body's transform, not the object's, so
    // the pose goes through world space.
    const Pose pose = body.body.GetObject().WorldPose() * local;
    return body.Frame().inverseTimes(ToBullet(pose.position, pose.rotation));
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("swingLimit", &Joint::swingLimit)
        .Field("twistLimit", &Joint::twistLimit);
}

void Joint::OnCreate() {
    const SceneObject& object = GetObject();
    body = &object.Require<Rigidbody>();
    // The search starts at the parent, as from the object itself it would find this joint's own
    // body.
    if (!connectedBody) connectedBody = object.Parent()->GetComponentInParent<Rigidbody>();
    if (!connectedBody) throw ContentError(object.FullName() + ": a Joint needs a body to connect to");

    // Bullet twists about a frame's x axis.
    inBody = {anchor, FromToRotation(worldRight, axis)};
    const Pose pivot = object.WorldPose() * inBody;
    // Both poses describe one world frame, so swing and twist are 0 at this moment.
    inConnectedBody = InSpaceOf(connectedBody->GetObject(), pivot.position, pivot.rotation);
}

void Joint::OnEnable() {
    for (const auto& end : {body, connectedBody}) {
        if (end) end->Proxy().joints.push_back(this);
    }
    Connect();
}

void Joint::OnDisable() {
    Disconnect();
    for (const auto& end : {body, connectedBody}) {
        if (end) std::erase(end->Proxy().joints, this);
    }
}

void Joint::Connect() {
    if (constraint || !body || !connectedBody) return;
    BodyProxy &own = body->Proxy(), &other = connectedBody->Proxy();
    if (!own.IsSimulated() || !other.IsSimulated() || (body->isKinematic && connectedBody->isKinematic)) return;

    auto cone = std::make_unique<btConeTwistConstraint>(other.rigid, own.rigid, InFrameOf(other, inConnectedBody),
                                                        InFrameOf(own, inBody));
    cone->setLimit(swingLimit * degreesToRadians, swingLimit * degreesToRadians, twistLimit * degreesToRadians);
    constraint = std::move(cone);
    // The true stops the two linked bodies from colliding with each other.
    own.simulation.Dynamics().addConstraint(constraint.get(), true);
}

void Joint::Disconnect() {
    if (!constraint) return;
    // The world holds only a raw pointer, so it must let go before the constraint is destroyed.
    body->Proxy().simulation.Dynamics().removeConstraint(constraint.get());
    constraint.reset();
}

}  // namespace ossmark
