/*
 * Keeps a component's hooks in step with its own switch and its object's. SetEnabled and End
 * change a flag and leave the consequences to Refresh, which compares the wanted state with the
 * live one and acts on a difference. Routines and delays are passed on to the world.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/StepLists.h"
#include "engine/scene/World.h"

namespace ossmark {

Time& Component::GetTime() const {
    return world->time;
}

Random& Component::GetRandom() const {
    return world->random;
}

void Component::SetEnabled(bool enabled) {
    state.enabled = enabled;
    // Before OnCreate the flag is merely stored; the first Refresh on an active object picks it
    // up.
    if (state.created) Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    return object->IsActive() && !state.ended ? world->scheduler->Start(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId id) {
    world->scheduler->Stop(id);
}

void Component::StopAllRoutines() {
    if (state.routines > 0) world->scheduler->StopAll(*this);
}

bool Component::IsRunning(RoutineId id) const {
    return world->scheduler->IsRunning(id);
}

void Component::Delay(float realSeconds, std::function<void()> action) {
    world->Delay(*this, realSeconds, std::move(action));
}

void Component::Refresh() {
    // Asked anew each time, because OnCreate may itself deactivate the object or end the
    // component.
    const auto present = [this] { return object->IsActive() && !state.ended; };
    if (present() && !std::exchange(state.created, true)) OnCreate();
    if (!present()) StopAllRoutines();
    if (state.live == (state.enabled && present())) return;

    // Flipped before the hooks, so a Refresh from inside one sees the new state.
    state.live = !state.live;
    if (state.live) {
        world->steps->Add(*this);
        OnEnable();
    } else {
        world->steps->Remove(*this);
        enabledSubscriptions.clear();
        OnDisable();
    }
}

void Component::End() {
    // Marked first, so that Refresh disables the component before OnDestroy, and a second call
    // does nothing.
    if (std::exchange(state.ended, true)) return;
    Refresh();
    if (state.created) OnDestroy();
    subscriptions.clear();
}

}  // namespace ossmark
