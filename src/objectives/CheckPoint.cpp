/*
 * Reports when the player's car enters the checkpoint's trigger and passes on changes in its
 * mesh's visibility.
 */
#include "objectives/CheckPoint.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace ossmark {

void CheckPoint::Describe(Type<CheckPoint>& type) {
    type.Field("reached", &CheckPoint::reached)
        .Field("becomeVisible", &CheckPoint::becomeVisible)
        .Operation("OnReached", &CheckPoint::OnReached);
}

void CheckPoint::OnCreate() {
    // With no mesh renderer at or below this object, becomeVisible is not raised from here.
    if (auto* renderer = GetObject().GetComponentInChildren<MeshRenderer>())
        Listen(renderer->visibilityChanged, [this](bool visible) { becomeVisible.Raise(visible); });
}

// The exchange stores the current step and returns the previous one: of two Player colliders
// entering in step 120, the second finds 120 and is ignored. Other objects leave the stored step
// untouched.
void CheckPoint::OnTriggerEnter(Collider& other) {
    // A car has several colliders, which may enter together.
    if (other.GetObject().tag == "Player" && std::exchange(reachedInStep, GetTime().step) != GetTime().step)
        OnReached();
}

}  // namespace ossmark
