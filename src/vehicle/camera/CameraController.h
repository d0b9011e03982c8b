#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class CarEngine;
class CarProvider;

/// Follows a point ahead of the current car, further ahead and from further away the faster it drives.
class CameraController final : public Component {
public:
    static void Describe(Type<CameraController>& type);
    void Construct(CarProvider& provider) { carProvider = &provider; }

    /// The point that it wants to follow, and the one that it does.
    [[nodiscard]] const Vec3& Target() const { return target; }
    [[nodiscard]] const Vec3& Current() const { return current; }

    Vec3 cameraOffset{0};
    float minCameraSpeed = 0.5f;

    /// The lead at top speed in metres, and the factor on `cameraOffset` at that lead.
    float maxSpeedOffset = 5;
    float maxZoomOffset = 5;

    /// The share by which the lead grows towards the bottom of the screen, where less ground is in view.
    float bottomOffsetMultiplier = 0.5f;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPhysicsStep(float seconds) override;

    void Follow(SceneObject& newCar);
    void Aim();

    CarProvider* carProvider = nullptr;
    Ref<CarEngine> car;
    Vec3 target{0};
    Vec3 current{0};
};

}  // namespace ossmark
