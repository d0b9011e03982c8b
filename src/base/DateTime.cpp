/*
 * Converts moments between UTC, the device's wall clock and ISO 8601 text. The conversions to and
 * from wall time rest on the C library's time zone rules. Reading a text goes from left to right:
 * fixed-width fields first, then a fraction that is cut off the front, and whatever is left must
 * be a valid zone.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "base/Strings.h"

namespace ossmark {
namespace {

using namespace std::chrono;

/// Whether `text` starts with `pattern`, in which a '0' stands for any digit.
bool StartsLike(std::string_view text, std::string_view pattern) {
    const auto fits = [](char wanted, char c) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    return text.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), text.begin(), fits);
}

// The caller has already matched these positions as digits with StartsLike.
int NumberAt(std::string_view text, size_t at, size_t digits) {
    return ParseNumber<int>(text.substr(at, digits)).value_or(0);
}

// For ".25" this adds 2 * 1,000,000 and 5 * 100,000 ticks, a quarter of a second. After seven
// digits the scale is 0, so further digits are consumed but add nothing. A point without a digit
// stays in `text`, where ParseZone refuses it.
TimeSpan TakeFraction(std::string_view& text) {
    if (!StartsLike(text, ".0")) return {};
    text.remove_prefix(1);
    int64_t ticks = 0;
    for (int64_t scale = TimeSpan::period::den / 10; StartsLike(text, "0"); scale /= 10, text.remove_prefix(1)) {
        ticks += (text.front() - '0') * scale;
    }
    return TimeSpan(ticks);
}

std::optional<minutes> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return minutes(0);
    if (text.size() != 6 || !(StartsLike(text, "+00:00") || StartsLike(text, "-00:00"))) return std::nullopt;
    const minutes offset = hours(NumberAt(text, 1, 2)) + minutes(NumberAt(text, 4, 2));
    return text.front() == '-' ? -offset : offset;
}

}  // namespace

LocalDateTime ToLocal(DateTime moment) {
    // Rounding down, not towards zero, finds the right second for moments before 1970 too.
    const time_t unixSeconds = floor<seconds>(moment).time_since_epoch().count();
    tm parts{};
    localtime_r(&unixSeconds, &parts);
    return LocalDateTime(moment.time_since_epoch() + seconds(parts.tm_gmtoff));
}

DateTime ToUtc(LocalDateTime wallTime) {
    const seconds whole = floor<seconds>(wallTime).time_since_epoch();
    const time_t wallSeconds = whole.count();
    tm parts{};
    // This only splits the wall time into calendar fields; mktime below applies the zone.
    gmtime_r(&wallSeconds, &parts);
    // A negative value makes mktime work out whether daylight saving time is in force.
    parts.tm_isdst = -1;
    return DateTime(seconds(mktime(&parts)) + (wallTime.time_since_epoch() - whole));
}

std::string ToIsoText(DateTime moment) {
    moment = std::clamp(moment, minDateTime, maxDateTime);
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                                   time.minutes().count(), time.seconds().count(), time.subseconds().count());
    // ".2500000" becomes ".25", and ".0000000" shrinks to the point, which goes next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + 'Z';
}

std::optional<DateTime> ParseIsoText(std::string_view text) {
    constexpr std::string_view pattern = "0000-00-00T00:00:00";
    if (!StartsLike(text, pattern)) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
    text.remove_prefix(pattern.size());
    const TimeSpan fraction = TakeFraction(text);
    const std::optional<minutes> zone = ParseZone(text);
    // The pattern checks digits only, so "2026-02-30" gets this far and fails here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || !zone) return std::nullopt;
    // 10:00 at "+02:00" is 08:00 in UTC, hence the minus.
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + fraction - *zone;
}

}  // namespace ossmark
