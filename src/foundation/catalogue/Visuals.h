#pragma once

#include <optional>

#include "engine/content/Asset.h"
#include "engine/content/Localization.h"
#include "foundation/sheets/Sheets.h"

// The records of the catalogue that give a sheet's rows their pictures and words.
namespace ossmark {

struct Sprite;
template <class T>
class Type;

struct CarVisualData {
    static void Describe(Type<CarVisualData>& type);

    CARS_CARS::ID id{};
    AssetRef garageCarRef;
    AssetRef gameplayCarRef;
    /// The inline sprite that stands for the car in a goal's text.
    std::string emoji;
    Asset<Sprite> sprite;
};

struct CarCardVisual {
    static void Describe(Type<CarCardVisual>& type);

    CARS_CARS::ID carID{};
    LocalizedString carName;
    LocalizedString carDescription;
    LocalizedString abilityDescription;
    Asset<Sprite> carSprite;
};

struct DailyTaskVisual {
    static void Describe(Type<DailyTaskVisual>& type);

    TASKS_TYPES::ID taskType{};
    LocalizedString description;
    Asset<Sprite> image;
};

struct WinVisual {
    static void Describe(Type<WinVisual>& type);

    /// Whether a goal's car cell names a car.
    static bool ConditionRequiredCar(std::optional<StringHash> car) { return car && car != StringHash("not required"); }

    CAREER_CONDITIONS::ID type{};
    Asset<Sprite> icon;
    LocalizedString briefingText;
    LocalizedString briefingTextCar;
    LocalizedString progressText;
    LocalizedString progressTextDone;
    LocalizedString resultText;
    LocalizedString resultTextCar;
    LocalizedString countDownText;
};

}  // namespace ossmark
