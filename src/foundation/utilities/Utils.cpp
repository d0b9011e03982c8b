/*
 * Turns durations into localized text and answers small questions about the UI, the screen and
 * effects. Both time formatters split their input with TimeParts and pick a format by the largest
 * unit above 0. The static versions look up the scene's Utils through Instance, since the formats
 * are its fields, so an active one must exist in the world.
 */
#include "foundation/utilities/Utils.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/host/Host.h"
#include "engine/ui/UISystem.h"

namespace ossmark {
namespace {

struct TimeParts {
    explicit TimeParts(TimeSpan time) {
        // Rounded once, before the split, so that all parts agree: 59.9996 seconds becomes 60,000
        // ms, which is 1 minute and 0 seconds, not 59 seconds.
        const int64_t milliseconds = std::chrono::round<std::chrono::milliseconds>(time).count();
        days = milliseconds / 86'400'000;
        hours = milliseconds / 3'600'000 % 24;
        minutes = milliseconds / 60'000 % 60;
        seconds = milliseconds / 1000 % 60;
        // Keeps the fraction, from 0 up to 59.999, whereas `seconds` drops it.
        exactSeconds = static_cast<float>(milliseconds % 60'000) / 1000;
    }

    // The formatters unpack these by position, so their order must match the bindings there.
    int64_t days, hours, minutes, seconds;
    float exactSeconds;
};

}  // namespace

void Utils::Describe(Type<Utils>& type) {
    type.Field("timeFormatDays", &Utils::timeFormatDays)
        .Field("timeFormatDaysHours", &Utils::timeFormatDaysHours)
        .Field("timeFormatHours", &Utils::timeFormatHours)
        .Field("timeFormatHoursMinutes", &Utils::timeFormatHoursMinutes)
        .Field("timeFormatMinutes", &Utils::timeFormatMinutes)
        .Field("timeFormatMinutesSeconds", &Utils::timeFormatMinutesSeconds)
        .Field("timeFormatSeconds", &Utils::timeFormatSeconds)
        .Field("timeFormatMiliSeconds", &Utils::timeFormatMiliSeconds)
        .Field("timeFormatDaysHoursD2", &Utils::timeFormatDaysHoursD2)
        .Field("timeFormatHoursMinutesD2", &Utils::timeFormatHoursMinutesD2)
        .Field("timeFormatMinutesSecondsD2", &Utils::timeFormatMinutesSecondsD2)
        .Field("timeFormatSecondsD2", &Utils::timeFormatSecondsD2);
}

// Leaves out a second unit that is 0 and does not look for a smaller one: 3,605 seconds gives 1
// hour alone, without the 5 seconds. Only times under a minute heed timeWithMilli; zero and
// negative times end up there too.
std::string Utils::ConvertToTimeLabelLocalized(float timeInSeconds, bool timeWithMilli) const {
    const auto [days, hours, minutes, seconds, exactSeconds] = TimeParts(FromSeconds(timeInSeconds));
    if (days > 0) return hours > 0 ? timeFormatDaysHours.Format(days, hours) : timeFormatDays.Format(days);
    if (hours > 0) return minutes > 0 ? timeFormatHoursMinutes.Format(hours, minutes) : timeFormatHours.Format(hours);
    if (minutes > 0) {
        return seconds > 0 ? timeFormatMinutesSeconds.Format(minutes, seconds) : timeFormatMinutes.Format(minutes);
    }
    return timeWithMilli ? timeFormatMiliSeconds.Format(exactSeconds) : timeFormatSeconds.Format(seconds);
}

// Unlike the label, keeps the second unit when it is 0, so a count-down does not change shape:
// 3,605 seconds gives 1 hour and 0 minutes.
std::string Utils::ConvertToTimeLocalized(TimeSpan time, bool timeWithMilli) const {
    const auto [days, hours, minutes, seconds, exactSeconds] = TimeParts(time);
    if (days > 0) return timeFormatDaysHoursD2.Format(days, hours);
    if (hours > 0) return timeFormatHoursMinutesD2.Format(hours, minutes);
    if (minutes > 0) return timeFormatMinutesSecondsD2.Format(minutes, seconds);
    return timeWithMilli ? timeFormatMiliSeconds.Format(exactSeconds) : timeFormatSecondsD2.Format(seconds);
}

std::string Utils::ConvertToTimeLabel(World& world, float timeInSeconds, bool timeWithMilli) {
    return Instance(world)->ConvertToTimeLabelLocalized(timeInSeconds, timeWithMilli);
}

std::string Utils::ConvertToTime(World& world, double timeInSeconds, bool timeWithMilli) {
    return Instance(world)->ConvertToTimeLocalized(FromSeconds(timeInSeconds), timeWithMilli);
}

std::string Utils::IntToRoman(int value) {
    // Must stay in descending order, with the subtractive pairs among them, because the loop takes
    // the largest that fits: 1994 goes M, CM, XC, IV. From 4000 on, M simply repeats.
    static constexpr std::pair<int, std::string_view> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    for (const auto& [number, letters] : numerals) {
        for (; value >= number; value -= number) text += letters;
    }
    return text;
}

Layer Utils::UILayerId(World& world) {
    return world.GetContent().LayerNamed("UI");
}

bool Utils::IsPointerOverUIObject(World& world, Vec2 touchPosition) {
    return world.Get<UISystem>().HitTest(touchPosition) != nullptr;
}

bool Utils::IsTablet(World& world) {
    const Vec2 screen = world.GetHost().ScreenSize();
    // Height over width: 1536 by 2048 gives 1.33 and counts as a tablet, 1080 by 1920 gives 1.78
    // and does not.
    return screen.y / screen.x < 1.5f;
}

float Utils::GetParticleDuration(const SceneObject& vfx) {
    // Stays 0 when there is no particle system. Durations are compared, not added: 1 and 3 seconds
    // give 3.
    float longest = 0;
    for (const ParticleSystem* system : vfx.GetComponentsInChildren<ParticleSystem>()) {
        longest = std::max(longest, system->Duration());
    }
    return longest;
}

}  // namespace ossmark
