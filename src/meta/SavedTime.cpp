/*
 * Converts between moments and the text form used in saves, written in local time with its offset.
 */
#include "meta/SavedTime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ossmark {

std::string ToSavedTime(DateTime moment) {
    const TimeSpan offset = ToLocal(moment).time_since_epoch() - moment.time_since_epoch();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    std::string text = ToIsoText(moment + offset);
    text.pop_back();  // The "Z".
    // The sign is written apart from the hours, which would lose it below one hour: -30 minutes
    // gives "-00:30", and 120 gives "+02:00".
    return fmt::format("{}{}{:02}:{:02}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

DateTime FromSavedTime(const nlohmann::ordered_json& value) {
    const std::optional<DateTime> moment = ParseIsoText(value.get<std::string>());
    if (!moment) throw std::invalid_argument(value.dump() + " is no date");
    return *moment;
}

}  // namespace ossmark
