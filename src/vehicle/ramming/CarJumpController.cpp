/*
 * Watches the current car's engine frame by frame and raises OnJumpEnd on landing, provided that
 * the car was off the ground for longer than inAirToJump.
 */
#include "vehicle/ramming/CarJumpController.h"

#include "engine/content/Type.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void CarJumpController::Describe(Type<CarJumpController>& type) {
    type.Field("OnJumpEnd", &CarJumpController::OnJumpEnd).Field("inAirToJump", &CarJumpController::inAirToJump);
}

void CarJumpController::OnFirstFrame() {
    if (const SceneObject* car = carProvider->GetCurrentCar()) engine = car->GetComponent<CarEngine>();
}

void CarJumpController::OnFrame(float /*seconds*/) {
    // Passes only when the engine contradicts inAir, so the code below runs once per take-off and
    // once per landing.
    if (!engine || engine->IsGrounded() != inAir) return;
    inAir = !inAir;
    if (inAir) {
        jumpStartTime = GetTime().now;
    } else if (GetTime().now - jumpStartTime > inAirToJump) {
        OnJumpEnd.Raise();
    }
}

}  // namespace ossmark
