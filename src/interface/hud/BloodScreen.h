#pragma once

#include "interface/hud/CarWidgets.h"

namespace ossmark {

class Flash;
class Health;

/// Answers the car's hits, and warns while its health is low. The overlays are anchored, so they fit any screen.
class BloodScreen : public CarWidget {
public:
    static void Describe(Type<BloodScreen>& type);

    /// Fractions of the car's health.
    float hpToWarn = 0.5f;
    float hpToGlitch = 0.4f;

private:
    virtual void ShowWarning(bool shown) = 0;
    virtual void PlayHit(bool glitch) = 0;

    void UpdateCurrentCar(const SceneObject& car) final;

    Subscription healthChanged;
    float prevFraction = 1;
};

/// Over the whole screen.
class BloodScreenCracks final : public BloodScreen {
public:
    static void Describe(Type<BloodScreenCracks>& type);

private:
    void ShowWarning(bool shown) override;
    void PlayHit(bool glitch) override;

    Ref<Flash> generalHit, cracks;
    Ref<SceneObject> dangerOverlay;
};

/// Along the left and right edges.
class BloodScreenFX final : public BloodScreen {
public:
    static void Describe(Type<BloodScreenFX>& type);

private:
    void ShowWarning(bool shown) override;
    void PlayHit(bool glitch) override;

    Ref<SceneObject> leftLoop, rightLoop;
    Ref<Flash> leftParticleSystem, rightParticleSystem, leftBlinker, rightBlinker;
};

}  // namespace ossmark
