#pragma once

#include <algorithm>

#include "base/DateTime.h"
#include "engine/content/Localization.h"
#include "foundation/utilities/LazySceneSingleton.h"

namespace ossmark {

/// Time texts in the player's language, and small helpers. One lives among the project's objects.
class Utils final : public LazySceneSingleton<Utils> {
public:
    static void Describe(Type<Utils>& type);

    /// In words, with the two largest units that are not 0: "1h 5m".
    [[nodiscard]] std::string ConvertToTimeLabelLocalized(float timeInSeconds, bool timeWithMilli = false) const;
    static std::string ConvertToTimeLabel(World& world, float timeInSeconds, bool timeWithMilli = false);

    /// For a count-down: "04:59".
    [[nodiscard]] std::string ConvertToTimeLocalized(TimeSpan time, bool timeWithMilli = false) const;
    static std::string ConvertToTime(World& world, double timeInSeconds, bool timeWithMilli = false);

    template <class Value>
    static std::string ApplyFormatToValue(std::string_view format, const Value& value) {
        return fmt::format(fmt::runtime(format.empty() ? "{}" : format), value);
    }

    /// Empty below 1.
    static std::string IntToRoman(int value);

    static Layer UILayerId(World& world);
    static bool IsPointerOverUIObject(World& world, Vec2 touchPosition);
    static bool IsTablet(World& world);

    /// The longest duration of the particle systems on an object and its active children.
    static float GetParticleDuration(const SceneObject& vfx);

    /// Destroys the objects below `container` that carry a T, except the templates.
    template <class T>
    static void CleanupUIContainer(SceneObject& container,
                                   std::initializer_list<const SceneObject*> templateObjects = {}) {
        for (const T* item : container.GetComponentsInChildren<T>(true)) {
            SceneObject& object = item->GetObject();
            if (&object != &container && std::ranges::count(templateObjects, &object) == 0) object.Destroy();
        }
    }

private:
    LocalizedString timeFormatDays;
    LocalizedString timeFormatDaysHours;
    LocalizedString timeFormatHours;
    LocalizedString timeFormatHoursMinutes;
    LocalizedString timeFormatMinutes;
    LocalizedString timeFormatMinutesSeconds;
    LocalizedString timeFormatSeconds;
    LocalizedString timeFormatMiliSeconds;
    LocalizedString timeFormatDaysHoursD2;
    LocalizedString timeFormatHoursMinutesD2;
    LocalizedString timeFormatMinutesSecondsD2;
    LocalizedString timeFormatSecondsD2;
};

}  // namespace ossmark
