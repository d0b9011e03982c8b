#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class AimConstraint;
class Camera;

struct GarageCameraSettings {
    static void Describe(Type<GarageCameraSettings>& type);

    Vec3 cameraPosition{0};
    Quat cameraRotation{1, 0, 0, 0};
    float fieldOfView = 40;
    Vec3 lookAtPosition{0};
    Vec3 upVector{0, 1, 0};
};

/// Places the garage's camera, which is on the same object.
class GarageCameraController final : public Component {
public:
    static void Describe(Type<GarageCameraController>& type);

    [[nodiscard]] const Asset<GarageCameraSettings>& CameraSettings() const { return cameraSettings; }
    void SetCameraSettings(const Asset<GarageCameraSettings>& settings);

private:
    void OnCreate() override;
    void Apply();

    Asset<GarageCameraSettings> cameraSettings;
    Ref<SceneObject> garageLookAt;
    Ref<Camera> garageCamera;
    /// Optional.
    Ref<AimConstraint> cameraAimConstraint;
};

/// Gives its screen a view of the garage of its own.
class GarageOverlayScreen final : public Component {
public:
    static void Describe(Type<GarageOverlayScreen>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Asset<GarageCameraSettings> cameraSettings;
    Ref<GarageCameraController> cameraController;
};

}  // namespace ossmark
