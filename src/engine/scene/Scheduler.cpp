/*
 * Runs coroutines on behalf of components, and one-off delayed actions. Start runs a routine at
 * once up to its first wait; Resume later continues those whose wait in the given phase is over.
 * Ending a routine only clears its host, and Sweep erases it afterwards, so places in the list
 * hold while routines run.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace ossmark {
namespace {

/// Keeps a wait of a whole number of frames from running one over by rounding.
constexpr double tolerance = 1e-5;

}  // namespace

RoutineId Scheduler::Start(Component& host, Routine routine) {
    // Rising ids keep the list sorted, which the binary search in IndexOf relies on.
    const RoutineId id = ++lastId;
    // Read before the move below empties the routine.
    const Routine::Position start{routine.handle};
    routines.push_back({id, &host, std::move(routine), start});
    ++host.state.routines;
    Advance(routines.size() - 1);
    return id;
}

void Scheduler::Advance(size_t index) {
    // The routine may start others, which moves the list, so it reports to a place outside it.
    Routine::Position position = routines[index].position;
    Routine::Handle innermost = Routine::Handle::from_address(position.next.address());
    // Every link from the innermost routine out to the started one gets the new place, because
    // when an inner one finishes, its caller goes on in the same resume and may wait itself.
    for (Routine::Handle link = innermost;; link = Routine::Handle::from_address(link.promise().caller.address())) {
        link.promise().position = &position;
        if (link == routines[index].routine.handle) break;
    }
    innermost.resume();

    Running& running = routines[index];
    running.position = position;
    running.frame = time.frame;
    // A wait of 0.1 begun at 2.0 is due at 2.09999. A clock without a wait is due already.
    running.due = time.now + position.wait.seconds - tolerance;
    running.realDue = time.realNow + position.wait.realSeconds - tolerance;
    if (running.routine.handle.done()) End(running);
}

void Scheduler::End(Running& running) {
    // Does nothing the second time, as when a routine stops itself and then finishes.
    if (running.host) --std::exchange(running.host, nullptr)->state.routines;
}

size_t Scheduler::IndexOf(RoutineId id) const {
    const auto found = std::ranges::lower_bound(routines, id, {}, &Running::id);
    return found != routines.end() && found->id == id ? found - routines.begin() : routines.size();
}

void Scheduler::Stop(RoutineId id) {
    if (IsRunning(id)) End(routines[IndexOf(id)]);
}

void Scheduler::StopAll(Component& host) {
    for (Running& running : routines) {
        if (running.host == &host) End(running);
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    const size_t index = IndexOf(id);
    return index < routines.size() && routines[index].host;
}

bool Scheduler::IsDue(const Running& running, RoutineWait::Phase phase) const {
    if (!running.host || running.position.wait.phase != phase) return false;
    if (phase != RoutineWait::Phase::Frame) return true;
    return time.frame > running.frame && time.now >= running.due && time.realNow >= running.realDue;
}

void Scheduler::Resume(RoutineWait::Phase phase) {
    // The count is fixed beforehand, so routines started during this pass are not resumed in it.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (IsDue(routines[i], phase)) Advance(i);
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines, [](const Running& running) { return !running.host; });
}

void Scheduler::Delay(Tracked& owner, float realSeconds, std::function<void()> action) {
    delays.push_back({&owner, time.realNow + realSeconds - tolerance, std::move(action)});
}

void Scheduler::RunDueDelays() {
    for (size_t i = 0, count = delays.size(); i < count; ++i) {
        if (!delays[i].owner || time.realNow < delays[i].due) continue;
        delays[i].owner = nullptr;
        // Moved out before the call, since the action may add delays and so move the list it was
        // stored in.
        std::exchange(delays[i].action, nullptr)();
    }
    std::erase_if(delays, [](const Delayed& delayed) { return !delayed.owner; });
}

}  // namespace ossmark
