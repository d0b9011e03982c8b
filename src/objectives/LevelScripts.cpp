/*
 * Holds small building blocks for levels: effects at the mission's end, a timer and a switch for
 * groups of bodies. They share no state and act on events, on being enabled or through operations
 * registered in Describe.
 */
#include "objectives/LevelScripts.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "objectives/LevelStatus.h"

namespace ossmark {

void EndGameVFX::OnEnable() {
    const std::vector<ParticleSystem*> found = GetObject().GetComponentsInChildren<ParticleSystem>();
    // The handler keeps its own copy of the list, and each reference is tested before it plays, as
    // an effect may be gone by the time the result comes.
    const std::vector<Ref<ParticleSystem>> vfxArray(found.begin(), found.end());
    ListenWhileEnabled(LevelStatus::OnStateChanged, [vfxArray](LevelStatus::State state) {
        if (state != LevelStatus::State::Result) return;
        for (const Ref<ParticleSystem>& effect : vfxArray) {
            if (effect) effect->Play();
        }
    });
}

void Timeout::Describe(Type<Timeout>& type) {
    type.Field("OnTimeout", &Timeout::OnTimeout)
        .Field("timeout", &Timeout::timeout)
        .Field("loop", &Timeout::loop)
        .Operation("SafeStart", &Timeout::SafeStart)
        .Operation("SafeStop", &Timeout::SafeStop);
}

void Timeout::SafeStart() {
    // A timer that is already running is left alone, so a second start neither restarts the wait
    // nor adds another routine.
    if (!IsRunning(routine)) routine = StartRoutine(Run());
}

void Timeout::SafeStop() {
    // The id is cleared before the object is switched off, because that leads back here through
    // OnDisable, and the nested call must not stop the same routine again.
    StopRoutine(std::exchange(routine, 0));
    GetObject().SetActive(false);
}

Routine Timeout::Run() {
    do {
        co_await Seconds{timeout};
        OnTimeout.Raise();
    } while (loop);
    SafeStop();
}

void MassRigidBodyController::Describe(Type<MassRigidBodyController>& type) {
    type.Field("rigidBodies", &MassRigidBodyController::rigidBodies)
        .Operation("ChangeKinemtic", &MassRigidBodyController::ChangeKinemtic);
}

void MassRigidBodyController::ChangeKinemtic(bool kinematic) {
    for (const Ref<Rigidbody>& body : rigidBodies) {
        if (body) body->SetKinematic(kinematic);
    }
}

}  // namespace ossmark
