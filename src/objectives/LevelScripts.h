#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

// Small components that a level is wired from.
namespace ossmark {

class Rigidbody;

/// Plays the particle systems at and below its object when the mission ends.
class EndGameVFX final : public Component {
    void OnEnable() override;
};

/// A repeating or one-shot timer. When it stops it switches its object off.
class Timeout final : public Component {
public:
    static void Describe(Type<Timeout>& type);

    void SafeStart();
    void SafeStop();

    BoundEvent<> OnTimeout;

private:
    void OnEnable() override { SafeStart(); }
    void OnDisable() override { SafeStop(); }
    Routine Run();

    float timeout = 1;
    bool loop = true;
    RoutineId routine = 0;
};

/// Makes a group of bodies kinematic, or lets them go.
class MassRigidBodyController final : public Component {
public:
    static void Describe(Type<MassRigidBodyController>& type);

    void ChangeKinemtic(bool kinematic);

private:
    std::vector<Ref<Rigidbody>> rigidBodies;
};

}  // namespace ossmark
