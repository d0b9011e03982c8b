#pragma once

#include "engine/scene/Component.h"

// Movements for show. Each owns the local pose of its object, so that should hold only a model.
namespace ossmark {

/// Bobs and spins.
class Hover final : public Component {
public:
    static void Describe(Type<Hover>& type);

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    float height = 0.2f;
    float period = 1.8f;

    /// Degrees per second about its parent's y.
    float spin = 90;
    Pose rest;
};

/// Jumps back along z and slides home again.
class Recoil final : public Component {
public:
    static void Describe(Type<Recoil>& type);

    void Kick() { left = 1; }

private:
    void OnCreate() override;
    void OnLateFrame(float seconds) override;

    float travel = 0.2f;
    float time = 0.15f;
    Vec3 rest{0};
    float left = 0;
};

}  // namespace ossmark
