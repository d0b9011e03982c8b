#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class NavMeshAgent;
class RagdollHelper;
class Rigidbody;
class StateMachineHelper;

/// Throws an enemy as a ragdoll, and stands it up again where that comes to rest.
class PushBackable final : public Component {
public:
    static void Describe(Type<PushBackable>& type);

    /// An impulse in world axes. Ignored while pushed already, or disabled.
    void Push(const Vec3& force);
    [[nodiscard]] bool IsPushed() const { return isPushed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine FollowRagdoll();
    void EndPush();

    /// How long the root bone must stay at or below `minVelocity` (m/s).
    float pushbackStaySeconds = 0.1f;
    float minVelocity = 1;
    float upMultiplier = 1;
    float horizontalMultiplier = 1;

    /// Degrees a second at which it goes head over heels.
    float tumble = 0;
    Ref<Rigidbody> boneForForce;
    Ref<Rigidbody> rootBone;

    Ref<NavMeshAgent> navAgent;
    Ref<StateMachineHelper> stateMachineHelper;
    Ref<RagdollHelper> ragdoll;
    RoutineId following = 0;
    bool isPushed = false;
    bool interrupted = false;
};

}  // namespace ossmark
