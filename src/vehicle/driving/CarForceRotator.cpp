/*
 * Input only stores a stick direction; each frame then rotates the object about its own up axis
 * towards it, as long as the engine reports ground contact. Releasing the stick keeps the last
 * direction, so turning goes on until the heading matches.
 */
#include "vehicle/driving/CarForceRotator.h"

#include "engine/content/Type.h"
#include "engine/input/InputActions.h"
#include "vehicle/driving/CarEngine.h"

namespace ossmark {

void CarForceRotator::Describe(Type<CarForceRotator>& type) {
    type.Field("angle", &CarForceRotator::angle).Field("speedMultiplyer", &CarForceRotator::speedMultiplyer);
}

void CarForceRotator::Move(const InputContext& context) {
    if (context.phase != InputPhase::Canceled) direction2D = Normalized(context.value);
}

void CarForceRotator::OnCreate() {
    engine = &GetObject().Require<CarEngine>();
}

void CarForceRotator::OnFrame(float seconds) {
    if (!engine->IsGrounded() || direction2D == Vec2(0)) return;
    SceneObject& car = GetObject();
    const Vec3 up = car.Up();
    // The turn is capped per frame: with angle 35, a curve value of 1 and a frame of 0.02 s, at
    // most 0.7 degrees.
    const float most = angle * speedMultiplyer.Evaluate(engine->GetSpeedDelta()) * seconds;
    const float turn = SignedAngle(car.Forward(), ProjectOnPlane(Direction3D(), up), up);
    car.SetRotation(car.Rotation() * AngleAxis(std::clamp(turn, -most, most), up));
}

}  // namespace ossmark
