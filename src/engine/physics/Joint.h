#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

class btTypedConstraint;

namespace ossmark {

class Rigidbody;

/// A ragdoll's ball joint, between the Rigidbody of its object and another. Its limits count from the way the two
/// stand when it is created.
class Joint final : public Component {
public:
    static void Describe(Type<Joint>& type);

    Joint();
    ~Joint() override;

    /// By default the nearest body above the object.
    Ref<Rigidbody> connectedBody;

    /// The pivot and the limb's direction, in the object's space.
    Vec3 anchor{0};
    Vec3 axis{0, -1, 0};

    /// Degrees either way.
    float swingLimit = 45;
    float twistLimit = 20;

private:
    friend class BodyProxy;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Holds once both bodies are simulated.
    void Connect();
    void Disconnect();

    Ref<Rigidbody> body;
    Pose inBody;
    Pose inConnectedBody;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace ossmark
