/*
 * Watches each frame for a car that is upside down and off its wheels, and turns it upright if it
 * stays so for respawnDelay seconds.
 */
#include "vehicle/ramming/CarAutoRespawner.h"

#include "engine/content/Type.h"
#include "vehicle/driving/CarEngine.h"

namespace ossmark {

void CarAutoRespawner::Describe(Type<CarAutoRespawner>& type) {
    type.Field("respawnDelay", &CarAutoRespawner::respawnDelay);
}

void CarAutoRespawner::OnCreate() {
    engine = &GetObject().Require<CarEngine>();
}

void CarAutoRespawner::OnFrame(float /*seconds*/) {
    const bool overturned = Angle(GetObject().Up(), worldUp) > 90 && !engine->IsGrounded();
    if (!overturned) {
        // Any frame in which the car is not overturned cancels the wait, so the delay starts over
        // next time.
        if (respawnRoutine) StopRoutine(std::exchange(respawnRoutine, 0));
    } else if (!IsRunning(respawnRoutine)) {
        respawnRoutine = StartRoutine(RightCar());
    }
}

Routine CarAutoRespawner::RightCar() {
    co_await Seconds{respawnDelay};
    // Resets the heading as well as the tilt.
    GetObject().SetRotation(Quat());
}

}  // namespace ossmark
