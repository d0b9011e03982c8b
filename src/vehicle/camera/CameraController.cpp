/*
 * Moves a followed point towards a target ahead of the car and places the camera by that point.
 * Follow picks the car and resets both points, OnPhysicsStep moves them, and Aim sets position and
 * zoom from the result.
 */
#include "vehicle/camera/CameraController.h"

#include "engine/content/Type.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("cameraOffset", &CameraController::cameraOffset)
        .Field("minCameraSpeed", &CameraController::minCameraSpeed)
        .Field("maxSpeedOffset", &CameraController::maxSpeedOffset)
        .Field("maxZoomOffset", &CameraController::maxZoomOffset)
        .Field("bottomOffsetMultiplier", &CameraController::bottomOffsetMultiplier);
}

void CameraController::OnEnable() {
    ListenWhileEnabled(CarProvider::OnChanged, &CameraController::Follow);
}

void CameraController::OnFirstFrame() {
    // Picks up a car that was chosen before this component began to listen.
    if (SceneObject* currentCar = carProvider->GetCurrentCar()) Follow(*currentCar);
}

void CameraController::OnPhysicsStep(float seconds) {
    if (!car || !car->IsActiveAndEnabled()) return;
    Vec3 lead = Flat(Normalized(car->Body().Velocity())) * maxSpeedOffset * car->GetSpeedDelta();
    // With the default values, the lead at half the top speed is 2.5 metres, or 3.75 straight
    // towards negative z.
    if (lead.z < 0) lead.z *= 1 + bottomOffsetMultiplier;
    target = car->GetObject().Position() + lead;

    const float lag = distance(current, target) / maxSpeedOffset;
    // Squaring makes small gaps close gently and large ones fast: a gap of half maxSpeedOffset
    // gives a lag of 0.5 but a blend of only 0.25.
    const float speed = Lerp(minCameraSpeed * seconds, car->maxSpeedKPH, lag * lag);
    current = MoveTowards(current, target, speed * seconds);
    Aim();
}

void CameraController::Follow(SceneObject& newCar) {
    car = newCar.GetComponent<CarEngine>();
    // Both points jump to the new car, so the camera does not glide across the map.
    target = current = newCar.Position();
    if (car) Aim();
}

// Needs a car, which both callers check. The zoom follows how far the point is from the car, not
// the speed: at 2.5 metres the defaults give 3 times the offset.
void CameraController::Aim() {
    const float zoom = Lerp(1.0f, maxZoomOffset, distance(current, car->GetObject().Position()) / maxSpeedOffset);
    GetObject().SetPosition(current + cameraOffset * zoom);
    GetObject().LookAt(current);
}

}  // namespace ossmark
