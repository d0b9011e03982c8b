#include "tracking/core/SessionDescriptor.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Strings.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

using namespace std::chrono;

constexpr uint32_t maxDays = 1'000'000;  // Leaves room to add to it.

/// "[-][d.]hh:mm:ss[.fffffff]", held within what ToTimeSpan reads.
std::string ToTimeSpanText(TimeSpan span) {
    span = std::clamp<TimeSpan>(span, -days(maxDays), days(maxDays));
    std::string text = span < TimeSpan::zero() ? "-" : "";
    const days wholeDays = floor<days>(abs(span));
    const hh_mm_ss time(abs(span) - wholeDays);
    if (wholeDays.count() != 0) text += fmt::format("{}.", wholeDays.count());
    text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    if (time.subseconds().count() != 0) text += fmt::format(".{:07}", time.subseconds().count());
    return text;
}

TimeSpan ToTimeSpan(const Value& stored) {
    if (stored.IsEmpty()) return {};
    std::string_view text = stored.Get<std::string>();
    const int sign = text.starts_with('-') ? -1 : 1;
    if (sign < 0) text.remove_prefix(1);

    std::optional<uint32_t> wholeDays = 0;
    if (const size_t point = text.find('.'); point < text.find(':')) {
        wholeDays = ParseNumber<uint32_t>(text.substr(0, point));
        text.remove_prefix(point + 1);
    }
    const std::optional<DateTime> timeOfDay = ParseIsoText(fmt::format("1970-01-01T{}Z", text));
    if (!wholeDays || *wholeDays > maxDays || !timeOfDay) throw InvalidDataException("Time span text is invalid");
    return sign * (days(*wholeDays) + timeOfDay->time_since_epoch());
}

DateTime ToDateTime(const Value& stored) {
    if (stored.IsEmpty()) return minDateTime;
    const std::optional<DateTime> moment = ParseIsoText(stored.Get<std::string>());
    if (!moment) throw InvalidDataException("Date text is invalid");
    return *moment;
}

}  // namespace

SessionDescriptor SessionDescriptor::FromValue(const Value& stored) {
    const auto& members = stored.Get<ValueMap>();
    return {.id = members["id"].As<int32_t>(),
            .gameTime = ToTimeSpan(members["gameTime"]),
            .installTimeStamp = ToDateTime(members["installTimeStamp"]),
            .installId = members["installId"].As<uint32_t>(),
            .endTime = ToDateTime(members["endTime"]),
            .runningTime = ToTimeSpan(members["runningTime"]),
            .token = members["token"].As<int32_t>()};
}

Value SessionDescriptor::ToValue() const {
    return ValueMap{{"id", id},
                    {"gameTime", ToTimeSpanText(gameTime)},
                    {"installTimeStamp", ToIsoText(installTimeStamp)},
                    {"installId", installId},
                    {"endTime", ToIsoText(endTime)},
                    {"runningTime", ToTimeSpanText(runningTime)},
                    {"token", token},
                    {"IsValid", IsValid()}};
}

}  // namespace ossmark::tracking
