/*
 * Keeps a Bullet body in step with a Rigidbody and its object. Attaching or detaching a part takes
 * the body out of the dynamics, and Prepare later rebuilds it through Join, or just moves it when
 * only the object's pose has changed. MoveObject carries the simulated pose the other way.
 * Bullet's frame sits at the centre of mass rather than the object's origin, so both directions
 * convert.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Vehicle.h"

namespace ossmark {
namespace {

// The distances are squared, so origins may differ by just under 0.0001. Two rows of a rotation
// determine the third.
bool AreClose(const btTransform& a, const btTransform& b) {
    constexpr float tolerance = 1e-8f;
    return a.getOrigin().distance2(b.getOrigin()) < tolerance &&
           a.getBasis()[0].distance2(b.getBasis()[0]) + a.getBasis()[1].distance2(b.getBasis()[1]) < tolerance;
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& body, Simulation& simulation)
    : body(body), simulation(simulation), rigid(0, nullptr, nullptr) {
    rigid.setSleepingThresholds(0.3f, 0.5f);
}

BodyProxy::~BodyProxy() = default;

void BodyProxy::Attach(ColliderProxy& collider) {
    Leave();
    colliders.push_back(&collider);
}

void BodyProxy::Detach(ColliderProxy& collider) {
    if (std::erase(colliders, &collider)) Leave();
}

void BodyProxy::Attach(WheelCollider& wheel) {
    Leave();
    wheels.push_back(&wheel);
}

void BodyProxy::Detach(WheelCollider& wheel) {
    Leave();
    std::erase(wheels, &wheel);
}

void BodyProxy::Prepare() {
    if (body.isKinematic && body.passable) return;
    const SceneObject& object = body.GetObject();
    // Both are fixed when the body joins, so a change to either makes it leave here and join again
    // just below.
    if (layer != CurrentLayer() || scale != object.WorldPose().scale) Leave();
    if (!IsSimulated()) {
        Join();
    } else if (poseVersion != object.PoseVersion()) {
        FollowObject();
    }
    AcceptPose();
}

void BodyProxy::RollWheels(float seconds) {
    if (vehicle) vehicle->Step(seconds);
}

void BodyProxy::MoveObject() {
    const btTransform& frame = rigid.getWorldTransform();
    const Quat rotation = glm::normalize(FromBullet(frame.getRotation()));
    // Steps back from the centre of mass to the object's origin: with a centre of (0, 1, 0), a
    // scale of 2 and no rotation, a frame at height 5 puts the object at height 3.
    body.GetObject().SetPositionAndRotation(FromBullet(frame.getOrigin()) - rotation * (scale * body.centerOfMass),
                                            rotation);
}

void BodyProxy::Leave() {
    if (!IsSimulated()) return;
    // Joints and the vehicle let go while the body is still in the world; Join sets them up again
    // only once it is back.
    for (Joint* joint : joints) joint->Disconnect();
    vehicle.reset();
    simulation.Leave(rigid);
}

void BodyProxy::Stop() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
}

btTransform BodyProxy::Frame() const {
    const Pose& pose = body.GetObject().WorldPose();
    return ToBullet(pose.TransformPoint(body.centerOfMass), pose.rotation);
}

void BodyProxy::Join() {
    layer = CurrentLayer();
    scale = body.GetObject().WorldPose().scale;
    depth = 0;
    for (const SceneObject* above = body.GetObject().Parent(); above; above = above->Parent()) ++depth;

    const btTransform frame = Frame();
    // The shape comes first because the inertia is worked out from it, and the mass comes before
    // the transform because Bullet derives the world inertia when that is set.
    BuildCompound(frame);
    SetUpMass();
    rigid.setCenterOfMassTransform(frame);
    // For a kinematic body the call above keeps the old pose here, and Bullet would read the jump
    // as velocity.
    rigid.setInterpolationWorldTransform(frame);
    const bool resting = body.startAsleep && rigid.getLinearVelocity().isZero();
    // Forced, because Bullet's plain setter cannot end DISABLE_DEACTIVATION, which a body keeps
    // from having had wheels.
    rigid.forceActivationState(!wheels.empty() ? DISABLE_DEACTIVATION : resting ? ISLAND_SLEEPING : ACTIVE_TAG);
    rigid.setDeactivationTime(resting ? 2 * gDeactivationTime : 0);
    simulation.Join(rigid, layer);
    // Must follow the join, as Bullet gives a body the world's gravity when it is added.
    if (!body.useGravity) rigid.setGravity({0, 0, 0});

    if (!wheels.empty() && !body.isKinematic) vehicle = std::make_unique<Vehicle>(*this, wheels);
    for (Joint* joint : joints) joint->Connect();
}

void BodyProxy::BuildCompound(const btTransform& frame) {
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    shapes.clear();
    for (ColliderProxy* collider : colliders) {
        simulation.Place(*collider);
        // Makes the world transform relative to the centre of mass: unrotated, a collider at x =
        // 12 in a frame at x = 10 sits at x = 2.
        compound.addChildShape(frame.inverseTimes(collider->convex.transform), collider->shape.get());
        // The compound holds bare pointers, so this keeps a shape alive after its collider has
        // replaced it.
        shapes.push_back(collider->shape);
    }
    compound.recalculateLocalAabb();
    rigid.setCollisionShape(&compound);
    if (colliders.empty()) return;
    rigid.setFriction(colliders.front()->collider.friction);
    rigid.setRestitution(colliders.front()->collider.bounciness);
}

void BodyProxy::SetUpMass() {
    const float mass = body.isKinematic ? 0 : body.mass;
    btVector3 inertia(0, 0, 0);
    compound.calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // Must follow setMassProps, which marks a body without mass as static.
    rigid.setCollisionFlags(body.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setDamping(body.drag, body.angularDrag);
    rigid.setLinearFactor({1, body.freezeHeight ? 0.0f : 1.0f, 1});
    rigid.setAngularFactor(body.freezeRotation ? 0 : 1);
}

void BodyProxy::FollowObject() {
    const btTransform frame = Frame();
    // An object that has barely moved must not wake a resting body.
    if (AreClose(frame, rigid.getWorldTransform())) return;
    rigid.setCenterOfMassTransform(frame);
    rigid.activate(true);
    simulation.Dynamics().updateSingleAabb(&rigid);
}

Layer BodyProxy::CurrentLayer() const {
    return colliders.empty() ? body.GetObject().layer : colliders.front()->GetLayer();
}

}  // namespace ossmark
