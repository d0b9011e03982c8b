#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ossmark {

/// Steps of 100 ns, the finest that stored dates hold. They reach from the year 1 to the year 9999.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A moment, in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// What the device's wall clock shows.
using LocalDateTime = std::chrono::local_time<TimeSpan>;

constexpr DateTime minDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr DateTime maxDateTime = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1) - TimeSpan(1);

constexpr double ToSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

constexpr TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

LocalDateTime ToLocal(DateTime moment);
DateTime ToUtc(LocalDateTime wallTime);

/// Round-trip ISO 8601 without trailing zeros: "2026-03-01T08:30:00.25Z". A moment beyond the years that a text holds,
/// as one read with an offset may be, is written as the nearest that it holds, so that the text is read again.
std::string ToIsoText(DateTime moment);

/// Reads "Z", an offset such as "+02:00", or no zone, which counts as UTC.
std::optional<DateTime> ParseIsoText(std::string_view text);

}  // namespace ossmark
