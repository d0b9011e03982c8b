#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class CarEngine;
class ParticleSystem;
class Physics;

class CarLandingVfx final : public Component {
public:
    static void Describe(Type<CarLandingVfx>& type);

    void OnJumpEnd();

private:
    void OnCreate() override;

    Ref<ParticleSystem> landingVfx;
};

/// Sparks at one side of the car, when a crash is near that side.
class CarVFXCrash final : public Component {
public:
    static void Describe(Type<CarVFXCrash>& type);
    void Construct(Physics& system) { physics = &system; }

    float radius = 1;
    Vec3 offset{0};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCrash();

    Physics* physics = nullptr;
    Ref<CarEngine> carEngine;
    Ref<ParticleSystem> crashVfx;
};

}  // namespace ossmark
