/*
 * Knocks an enemy over with its ragdoll and gives control back once the root bone has come to
 * rest. Push swaps in the ragdoll, takes control from the behaviour graph and switches the agent
 * off; FollowRagdoll then drags the enemy along, and EndPush undoes the three. A push cut short by
 * disabling is finished in OnEnable.
 */
#include "enemies/movement/PushBackable.h"

#include "enemies/movement/RagdollHelper.h"
#include "enemies/movement/StateMachineHelper.h"
#include "engine/content/Type.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace ossmark {

void PushBackable::Describe(Type<PushBackable>& type) {
    type.Field("pushbackStaySeconds", &PushBackable::pushbackStaySeconds)
        .Field("upMultiplier", &PushBackable::upMultiplier)
        .Field("horizontalMultiplier", &PushBackable::horizontalMultiplier)
        .Field("tumble", &PushBackable::tumble)
        .Field("minVelocity", &PushBackable::minVelocity)
        .Field("boneForForce", &PushBackable::boneForForce)
        .Field("rootBone", &PushBackable::rootBone);
}

void PushBackable::OnCreate() {
    navAgent = &GetObject().Require<NavMeshAgent>();
    stateMachineHelper = &GetObject().Require<StateMachineHelper>();
    ragdoll = &GetObject().Require<RagdollHelper>();
}

void PushBackable::OnEnable() {
    if (std::exchange(interrupted, false) && !ragdoll->isDied) EndPush();
}

void PushBackable::OnDisable() {
    StopRoutine(following);
    // The ragdoll and the lost control are still in place here, so the flag makes OnEnable end the
    // push for an enemy that has not died.
    interrupted = std::exchange(isPushed, false);
}

void PushBackable::Push(const Vec3& force) {
    if (isPushed || !IsActiveAndEnabled()) return;
    ragdoll->ActivateRagdoll(true);
    isPushed = true;
    stateMachineHelper->ControlLosed();
    navAgent->SetEnabled(false);
    // The lift depends on the strength of the force, not its direction. With both multipliers at
    // 1, a level force of 10 gives 10 sideways and 10 up.
    boneForForce->AddForce(force * horizontalMultiplier + worldUp * length(force) * upMultiplier, ForceMode::Impulse);
    // The axis is level and at right angles to the force, so the body tips over along its flight;
    // the random part varies the fall.
    const Vec3 axis = Normalized(cross(worldUp, force)) + GetRandom().InsideUnitSphere() * 0.6f;
    rootBone->SetAngularVelocity(axis * tumble * degreesToRadians);
    following = StartRoutine(FollowRagdoll());
}

Routine PushBackable::FollowRagdoll() {
    SceneObject& bone = rootBone->GetObject();
    const Vec3 startLocalPosition = bone.LocalPosition();
    const Vec3 boneOffset = bone.Position() - GetObject().Position();
    for (float minSpeedTime = 0; minSpeedTime <= pushbackStaySeconds;) {
        co_await PhysicsStep{};
        GetObject().SetPosition(bone.Position() - boneOffset);
        // Moving the enemy may carry the bone with it, so the bone is put back at its place under
        // its parent after its position has been read.
        bone.SetLocalPosition(startLocalPosition);
        // One faster step starts the count again, so the rest must be unbroken and last longer
        // than pushbackStaySeconds.
        minSpeedTime = length(rootBone->Velocity()) <= minVelocity ? minSpeedTime + Time::physicsStep : 0;
    }
    EndPush();
}

void PushBackable::EndPush() {
    // An agent would drag the dead back onto the navigation mesh.
    navAgent->SetEnabled(!ragdoll->isDied);
    // Has no effect on the dead, who stay ragdolls, though control is still returned below.
    ragdoll->ActivateRagdoll(false);
    isPushed = false;
    stateMachineHelper->ControlReturned();
}

}  // namespace ossmark
