/*
 * Stick input is stored as a direction and a magnitude, and each physics step turns them into
 * steering, throttle, brake and gear on the CarEngine. Letting go keeps both values and only
 * clears the active flag, which makes the step brake unless auto move is on.
 */
#include "vehicle/driving/DirectionalController.h"

#include "engine/content/Type.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/driving/CarEngine.h"

namespace ossmark {

void DirectionalController::Describe(Type<DirectionalController>& type) {
    type.Field("directionVisual", &DirectionalController::directionVisual)
        .Field("useInputMagnitude", &DirectionalController::useInputMagnitude)
        .Field("isAutoMove", &DirectionalController::isAutoMove);
}

void DirectionalController::Move(const InputContext& context) {
    isControlActive = context.phase != InputPhase::Canceled;
    if (!isControlActive) return;
    moveMagnitude = length(context.value);
    moveDirection = Normalized(context.value);
}

void DirectionalController::OnCreate() {
    engine = &GetObject().Require<CarEngine>();
}

void DirectionalController::OnPhysicsStep(float /*seconds*/) {
    const Vec3 forward = GetObject().Forward();
    const Vec3 velocity = engine->Body().Velocity();
    const bool rollsBackwards = dot(forward, Normalized(velocity)) < 0;
    const float angle = SignedAngle(Flat(forward), {MoveDirection().x, 0, MoveDirection().y}, worldUp);
    // While rolling backwards the wheels must point the other way to swing the nose towards the
    // target.
    engine->SetSteer(rollsBackwards ? -angle : angle);
    engine->SetAcceleration(useInputMagnitude ? moveMagnitude : moveMagnitude > 0);
    engine->SetBreakForce(0);
    engine->GearShift();

    // Has to come last, since it overrides the gear, throttle and brake set above. The limit on
    // the squared speed lets a car that creeps backwards slower than 1 unit per second still pull
    // away forwards.
    if (!isAutoMove && (!isControlActive || (rollsBackwards && SqrLength(velocity) > 1))) {
        engine->SetGear(0);
        engine->SetAcceleration(0);
        engine->SetBreakForce(1);
    }
}

void DirectionalController::OnFrame(float /*seconds*/) {
    directionVisual->LookAlong({MoveDirection().x, 0, MoveDirection().y});
}

}  // namespace ossmark
