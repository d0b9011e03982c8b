/*
 * Turns contact with the check point's trigger into events that content and code can bind to;
 * WinCollect listens to one to count the point and move on.
 */
#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// A trigger that reports the player's car.
class CheckPoint final : public Component, public ITriggerListener {
public:
    static void Describe(Type<CheckPoint>& type);

    void OnReached() const { reached.Raise(); }

    BoundEvent<> reached;
    BoundEvent<bool> becomeVisible;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    uint64_t reachedInStep = 0;
};

}  // namespace ossmark
