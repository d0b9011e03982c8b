#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class ParticleSystem;
class TrailRenderer;
class WheelCollider;

/// What is seen of a wheel: its model, its skid marks and its dust.
class Wheel final : public Component {
public:
    /// In every frame, once for each wheel that skids.
    static inline Event<> InDrift;

    static void Describe(Type<Wheel>& type);

    bool isLeft = false;
    Ref<SceneObject> visual;
    Ref<WheelCollider> colliderWheel;
    Ref<TrailRenderer> trailRenderer;
    Ref<ParticleSystem> smoke;
    Ref<ParticleSystem> drag;
    float slipSide = 0.2f;
    float slipForward = 0.35f;

    /// It spins as the car pulls away.
    bool isDrag = false;

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    [[nodiscard]] bool IsSkidding() const;
};

}  // namespace ossmark
