#pragma once

#include <memory>

#include "engine/physics/VehicleTuning.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {

class BodyProxy;

enum class ForceMode {
    /// Newtons, for one physics step.
    Force,
    Impulse,
    VelocityChange
};

/// Moves its object, with the colliders at and below it that have no nearer body. Setting the object's pose carries the
/// body there and keeps its velocity; switching the object off stops it. All vectors are in the world's axes.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body follows its object, has no velocity and takes no force.
    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    [[nodiscard]] Vec3 Velocity() const;
    [[nodiscard]] Vec3 AngularVelocity() const;
    void SetVelocity(const Vec3& velocity);

    /// In radians per second.
    void SetAngularVelocity(const Vec3& velocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);

    /// For one physics step, in newton metres about the vector.
    void AddTorque(const Vec3& torque);

    /// Away from `origin`, fading to nothing at `radius`. A radius of 0 gives the full force at any distance.
    void AddExplosionForce(float force, const Vec3& origin, float radius, ForceMode mode = ForceMode::Force);

    /// In the object's space.
    void SetCenterOfMass(const Vec3& position);

    float mass = 1;

    /// The share of the velocity that is lost in a second, from 0 to 1.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool freezeHeight = false;

    /// While it is kinematic other bodies pass through it, and it costs the simulation nothing. Queries and triggers
    /// still find it.
    bool passable = false;

    /// Lies still until something touches it.
    bool startAsleep = false;

    /// While it has WheelColliders.
    VehicleTuning vehicle;

private:
    friend class BodyProxy;
    friend class Collider;
    friend class Joint;
    friend class WheelCollider;

    void OnEnable() override;
    void OnDisable() override;
    BodyProxy& Proxy();

    bool isKinematic = false;
    Vec3 centerOfMass{0};
    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace ossmark
