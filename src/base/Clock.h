#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>

#include "base/Cancellation.h"
#include "base/DateTime.h"

namespace ossmark {

/// Time and waiting, for any thread.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    [[nodiscard]] LocalDateTime LocalNow() const { return ToLocal(UtcNow()); }
    /// A due time that was set `delay` from a now, as it is read: never later than `delay` from this now, so that a
    /// calendar once far ahead, and then set right, keeps nothing waiting for longer.
    [[nodiscard]] DateTime DueWithin(DateTime due, TimeSpan delay) const { return std::min(due, UtcNow() + delay); }

    /// Time since the device started. Unlike the calendar it never jumps.
    [[nodiscard]] virtual TimeSpan Uptime() const = 0;

    /// Blocks the calling thread. False when it was cancelled before the time had passed.
    virtual bool Wait(TimeSpan span, const Cancellation& cancellation) = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] TimeSpan Uptime() const override;
    bool Wait(TimeSpan span, const Cancellation& cancellation) override;
};

/// A clock that moves only when it is told to.
class SimulatedClock final : public Clock {
public:
    static constexpr DateTime defaultStart =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(12);

    explicit SimulatedClock(DateTime start = defaultStart) : calendar(start) {}

    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] TimeSpan Uptime() const override;
    bool Wait(TimeSpan span, const Cancellation& cancellation) override;

    void Advance(TimeSpan span);

    /// Moves the calendar alone, as a user who sets the date does.
    void SetUtcNow(DateTime moment);

    /// Blocks until some thread waits with exactly `remaining` to go. False when none does within ten real seconds.
    [[nodiscard]] bool AwaitWaiter(TimeSpan remaining);

private:
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    DateTime calendar;
    TimeSpan uptime{};
    std::multiset<TimeSpan> deadlines;
};

}  // namespace ossmark
