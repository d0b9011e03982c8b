/*
 * Places the garage camera according to a settings asset. The controller applies its own asset
 * when created, and an overlay screen hands it another on the screen's first frame. Both ways end
 * in Apply, and the view then stays until other settings are given.
 */
#include "interface/garage/GarageCamera.h"

#include "engine/animation/AimConstraint.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace ossmark {

void GarageCameraSettings::Describe(Type<GarageCameraSettings>& type) {
    type.Field("cameraPosition", &GarageCameraSettings::cameraPosition)
        .Field("cameraRotation", &GarageCameraSettings::cameraRotation)
        .Field("fieldOfView", &GarageCameraSettings::fieldOfView)
        .Field("lookAtPosition", &GarageCameraSettings::lookAtPosition)
        .Field("upVector", &GarageCameraSettings::upVector);
}

void GarageCameraController::Describe(Type<GarageCameraController>& type) {
    type.Field("cameraSettings", &GarageCameraController::cameraSettings)
        .Field("garageLookAt", &GarageCameraController::garageLookAt);
}

// Call this after the controller's OnCreate, because Apply writes through garageCamera, which is
// unset until then.
void GarageCameraController::SetCameraSettings(const Asset<GarageCameraSettings>& settings) {
    cameraSettings = settings;
    Apply();
}

void GarageCameraController::OnCreate() {
    garageCamera = &GetObject().Require<Camera>();
    // The camera is required, but the constraint may be missing, and Apply then leaves out the up
    // vector.
    cameraAimConstraint = GetObject().GetComponent<AimConstraint>();
    Apply();
}

void GarageCameraController::Apply() {
    // Null settings leave the camera where it is.
    if (!cameraSettings) return;
    GetObject().SetPositionAndRotation(cameraSettings->cameraPosition, cameraSettings->cameraRotation);
    garageCamera->fieldOfView = cameraSettings->fieldOfView;
    garageLookAt->SetPosition(cameraSettings->lookAtPosition);
    if (cameraAimConstraint) cameraAimConstraint->upVector = cameraSettings->upVector;
}

void GarageOverlayScreen::Describe(Type<GarageOverlayScreen>& type) {
    type.Field("cameraSettings", &GarageOverlayScreen::cameraSettings);
}

void GarageOverlayScreen::OnCreate() {
    cameraController = GetWorld().FindComponent<GarageCameraController>();
}

void GarageOverlayScreen::OnFirstFrame() {
    // A world without a controller leaves the reference null, and the screen then changes no view.
    // Waiting for the first frame, not OnCreate, keeps this from depending on which of the two
    // objects is created first.
    if (cameraController) cameraController->SetCameraSettings(cameraSettings);
}

}  // namespace ossmark
