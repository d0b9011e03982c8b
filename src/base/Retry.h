#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/Clock.h"

namespace ossmark {

/// Runs an attempt again after the failures that it handles, blocking the calling thread in between.
struct RetryPolicy {
    /// The wait before retry 1, 2, 3…; empty when there is no such retry.
    using Schedule = std::function<std::optional<TimeSpan>(int retry)>;

    static Schedule Waits(std::span<const TimeSpan> waits) {
        return [waits = std::vector(waits.begin(), waits.end())](size_t retry) {
            return retry <= waits.size() ? std::optional(waits[retry - 1]) : std::nullopt;
        };
    }

    template <class Failure>
    static bool Is(const std::exception& failure) {
        return dynamic_cast<const Failure*>(&failure) != nullptr;
    }

    /// The attempt's result. Throws its last failure, or OperationCanceled.
    template <class Attempt>
    auto Run(Clock& clock, const Cancellation& cancellation, Attempt attempt) const {
        for (int retry = 1;; ++retry) {
            ThrowIfCanceled(cancellation);
            try {
                return attempt();
            } catch (const std::exception& failure) {
                const std::optional<TimeSpan> wait = handles(failure) ? schedule(retry) : std::nullopt;
                if (!wait) throw;
                if (onRetry) onRetry(failure, *wait);
                if (!clock.Wait(*wait, cancellation)) throw OperationCanceled();
            }
        }
    }

    std::function<bool(const std::exception&)> handles;
    Schedule schedule;
    std::function<void(const std::exception&, TimeSpan wait)> onRetry;  ///< Before each wait; may be empty.
};

}  // namespace ossmark
