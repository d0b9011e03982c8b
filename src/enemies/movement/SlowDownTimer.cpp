/*
 * Slows an enemy's agent once it has kept moving for a random time from secondsRange, and restores
 * the speed when it stops.
 */
#include "enemies/movement/SlowDownTimer.h"

#include "enemies/movement/EnemyMove.h"
#include "engine/content/Type.h"
#include "engine/navigation/NavMeshAgent.h"

namespace ossmark {

void SlowDownTimer::Describe(Type<SlowDownTimer>& type) {
    type.Field("speedPercentAfterTimer", &SlowDownTimer::speedPercentAfterTimer)
        .Field("secondsRange", &SlowDownTimer::secondsRange);
}

void SlowDownTimer::OnCreate() {
    navAgent = &GetObject().Require<NavMeshAgent>();
    baseSpeed = navAgent->speed;
    Listen(GetObject().Require<EnemyMove>().OnMovingChanged, &SlowDownTimer::OnMovingChanged);
    Listen(cooldown.OnCoolDownChanged, [this](bool running) {
        // A setting of 60 turns a base speed of 5 into 3.
        if (!running && isMoving) navAgent->speed = speedPercentAfterTimer * baseSpeed / 100;
    });
}

void SlowDownTimer::OnMovingChanged(bool moving) {
    // Set before StopTimer, so a change event raised by the stop would find isMoving false and not
    // slow the agent.
    isMoving = moving;
    if (moving) return cooldown.StartCoolDown(*this, GetRandom().Range(secondsRange.x, secondsRange.y));
    cooldown.StopTimer();
    navAgent->speed = baseSpeed;
}

}  // namespace ossmark
