/*
 * Turns forces, torques and velocities into changes on the Bullet body that a BodyProxy holds. The
 * proxy is made at first need and kept when the component is disabled, so other components can
 * reach it before the body is enabled. A kinematic body reads as still and ignores pushes. Calls
 * that give motion also wake the body, since Bullet does not move a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Type.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

// Brings each mode to newton seconds. A VelocityChange of 3 on a mass of 2 gives 6, which AddForce
// divides by the mass to get 3 again.
Vec3 ImpulseOf(const Vec3& force, ForceMode mode, float mass) {
    if (mode == ForceMode::Force) return force * Time::physicsStep;
    return mode == ForceMode::VelocityChange ? force * mass : force;
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("freezeHeight", &Rigidbody::freezeHeight)
        .Field("passable", &Rigidbody::passable)
        .Field("startAsleep", &Rigidbody::startAsleep)
        .Field("vehicle", &Rigidbody::vehicle)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Operation("SetKinematic", &Rigidbody::SetKinematic);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // A repeated call ends here, so it does not stop a body that is moving.
    if (kinematic == isKinematic) return;
    isKinematic = kinematic;
    Proxy().Leave();
    proxy->Stop();
}

Vec3 Rigidbody::Velocity() const {
    return proxy && !isKinematic ? FromBullet(proxy->rigid.getLinearVelocity()) : Vec3(0);
}

Vec3 Rigidbody::AngularVelocity() const {
    return proxy && !isKinematic ? FromBullet(proxy->rigid.getAngularVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (isKinematic) return;
    Proxy().rigid.setLinearVelocity(ToBullet(velocity));
    proxy->rigid.activate(true);
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (isKinematic) return;
    Proxy().rigid.setAngularVelocity(ToBullet(velocity));
    proxy->rigid.activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // Only the linear velocity changes, as a push through the centre of mass adds no spin.
    const Vec3 change = ImpulseOf(force, mode, mass) / mass;
    SetVelocity(Velocity() + (freezeHeight ? Flat(change) : change));
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    // Being enabled means that OnEnable has made the proxy, so it is used directly below.
    if (isKinematic || !IsActiveAndEnabled()) return;
    proxy->Prepare();
    // Bullet wants the offset from the centre of mass, not a world position.
    proxy->rigid.applyImpulse(ToBullet(ImpulseOf(force, mode, mass)),
                              ToBullet(position) - proxy->rigid.getCenterOfMassPosition());
    proxy->rigid.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque) {
    if (isKinematic || !IsActiveAndEnabled()) return;
    proxy->Prepare();
    proxy->rigid.applyTorqueImpulse(ToBullet(torque * Time::physicsStep));
    proxy->rigid.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& origin, float radius, ForceMode mode) {
    const Vec3 center = GetObject().WorldPose().TransformPoint(centerOfMass);
    // Fades in a straight line: 4 away with a radius of 10 the share is 0.6, and from 10 on it is
    // 0.
    const float share = radius > 0 ? 1 - Clamp01(distance(center, origin) / radius) : 1;

    // Struck a little below its centre, the body tumbles as it flies.
    constexpr float strikeDepth = 0.05f;
    AddForceAtPosition(Normalized(center - origin) * force * share, center - worldUp * strikeDepth, mode);
}

void Rigidbody::SetCenterOfMass(const Vec3& position) {
    centerOfMass = position;
    Proxy().Leave();
}

void Rigidbody::OnEnable() {
    Proxy().simulation.Add(Proxy());
    // AddForce divides by the mass.
    if (mass <= 0) throw ContentError(GetObject().FullName() + ": a Rigidbody's mass must be above 0");
}

void Rigidbody::OnDisable() {
    proxy->Leave();
    proxy->Stop();
    proxy->simulation.Remove(*proxy);
}

BodyProxy& Rigidbody::Proxy() {
    // A Joint may ask for the proxy before this body's own OnEnable.
    if (!proxy) proxy = std::make_unique<BodyProxy>(*this, *GetWorld().Get<Physics>().simulation);
    return *proxy;
}

}  // namespace ossmark
