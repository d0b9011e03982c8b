#pragma once

#include "enemies/CoolDown.h"
#include "engine/math/Math.h"

namespace ossmark {

class NavMeshAgent;

/// Tires an enemy that has run for long, until it next stands.
class SlowDownTimer final : public Component {
public:
    static void Describe(Type<SlowDownTimer>& type);

private:
    void OnCreate() override;
    void OnMovingChanged(bool moving);

    float speedPercentAfterTimer = 100;
    Vec2 secondsRange{5, 10};

    CoolDown cooldown;
    Ref<NavMeshAgent> navAgent;
    float baseSpeed = 0;
    bool isMoving = false;
};

}  // namespace ossmark
