/*
 * Implements a real clock on the standard clocks and a simulated one on a mutex, a condition
 * variable and a sorted set of deadlines. A simulated waiter records its deadline, and Advance
 * moves the time and wakes the waiters once the earliest is due. AwaitWaiter lets another thread
 * see that a waiter has arrived before it advances.
 */
#include "base/Clock.h"

namespace ossmark {

using namespace std::chrono;

DateTime SystemClock::UtcNow() const {
    return floor<TimeSpan>(system_clock::now());
}

TimeSpan SystemClock::Uptime() const {
    return floor<TimeSpan>(steady_clock::now().time_since_epoch());
}

bool SystemClock::Wait(TimeSpan span, const Cancellation& cancellation) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wakeup cannot end the wait; the span or a stop
    // request does.
    std::condition_variable_any().wait_for(lock, cancellation, span, [] { return false; });
    return !cancellation.stop_requested();
}

DateTime SimulatedClock::UtcNow() const {
    const std::scoped_lock lock(mutex);
    return calendar;
}

TimeSpan SimulatedClock::Uptime() const {
    const std::scoped_lock lock(mutex);
    return uptime;
}

bool SimulatedClock::Wait(TimeSpan span, const Cancellation& cancellation) {
    std::unique_lock lock(mutex);
    // Counted in uptime, so SetUtcNow does not affect a wait. At an uptime of 5 s, a span of 3 s
    // is due at 8 s.
    const auto deadline = deadlines.insert(uptime + span);
    // Wakes AwaitWaiter, which shares this condition variable.
    changed.notify_all();
    changed.wait(lock, cancellation, [&] { return uptime >= *deadline; });
    // Erasing by iterator leaves another waiter's equal deadline in place.
    deadlines.erase(deadline);
    return !cancellation.stop_requested();
}

void SimulatedClock::Advance(TimeSpan span) {
    const std::scoped_lock lock(mutex);
    uptime += span;
    calendar += span;
    if (!deadlines.empty() && *deadlines.begin() <= uptime) changed.notify_all();
}

void SimulatedClock::SetUtcNow(DateTime moment) {
    const std::scoped_lock lock(mutex);
    calendar = moment;
}

bool SimulatedClock::AwaitWaiter(TimeSpan remaining) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, seconds(10), [&] { return deadlines.contains(uptime + remaining); });
}

}  // namespace ossmark
