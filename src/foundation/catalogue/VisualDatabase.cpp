/*
 * Describes the catalogue's records to the content system, connects the levels to their data and
 * finds records by id. Construct hands every level this database and the sheets once the fields
 * are filled. The look-ups share one linear search that gives null when nothing matches. Validate
 * only writes to the log: it changes nothing and reports nothing to its caller.
 */
#include "foundation/catalogue/VisualDatabase.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/ui/Sprite.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {
namespace {

// `key` picks the member to compare, so one search serves every list. The first match wins and
// hides later duplicates. The result points into the list, so it is lost if the list grows or is
// replaced.
template <class Entry, class Id>
const Entry* FindIn(const std::vector<Entry>& list, Id id, Id Entry::*key) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// The strings are the names that content uses. A member can be renamed freely, but a changed
// string needs the content changed with it.
void CarVisualData::Describe(Type<CarVisualData>& type) {
    type.Field("id", &CarVisualData::id)
        .Field("garageCarRef", &CarVisualData::garageCarRef)
        .Field("gameplayCarRef", &CarVisualData::gameplayCarRef)
        .Field("emoji", &CarVisualData::emoji)
        .Field("sprite", &CarVisualData::sprite);
}

// A card belongs to a car only through carID, which has the same id type as CarVisualData::id; the
// two lists need not be in the same order.
void CarCardVisual::Describe(Type<CarCardVisual>& type) {
    type.Field("carID", &CarCardVisual::carID)
        .Field("carName", &CarCardVisual::carName)
        .Field("carDescription", &CarCardVisual::carDescription)
        .Field("abilityDescription", &CarCardVisual::abilityDescription)
        .Field("carSprite", &CarCardVisual::carSprite);
}

void DailyTaskVisual::Describe(Type<DailyTaskVisual>& type) {
    type.Field("taskType", &DailyTaskVisual::taskType)
        .Field("description", &DailyTaskVisual::description)
        .Field("image", &DailyTaskVisual::image);
}

// LevelData::GetVisual looks a record up by `type`. The briefing, result and count-down texts may
// hold marks such as "$enemy", which each level fills in within its own copy.
void WinVisual::Describe(Type<WinVisual>& type) {
    type.Field("type", &WinVisual::type)
        .Field("icon", &WinVisual::icon)
        .Field("briefingText", &WinVisual::briefingText)
        .Field("briefingTextCar", &WinVisual::briefingTextCar)
        .Field("progressText", &WinVisual::progressText)
        .Field("progressTextDone", &WinVisual::progressTextDone)
        .Field("resultText", &WinVisual::resultText)
        .Field("resultTextCar", &WinVisual::resultTextCar)
        .Field("countDownText", &WinVisual::countDownText);
}

// The private members are left out because Construct derives them: the two pointers and the
// level's copy of winConditions do not come from content.
void LevelData::Describe(Type<LevelData>& type) {
    type.Field("mission", &LevelData::mission)
        .Field("data", &LevelData::data)
        .Field("location", &LevelData::location)
        .Field("missionContext", &LevelData::missionContext)
        .Field("missionName", &LevelData::missionName)
        .Field("enemyID", &LevelData::enemyID)
        .Field("boosterID", &LevelData::boosterID)
        .Field("weaponID", &LevelData::weaponID)
        .Field("names", &LevelData::names)
        .Field("delayBetweenRespawn", &LevelData::delayBetweenRespawn)
        .Field("waitTime", &LevelData::waitTime);
}

void VisualDatabase::Describe(Type<VisualDatabase>& type) {
    type.Field("levels", &VisualDatabase::levels)
        .Field("allCars", &VisualDatabase::allCars)
        .Field("carCards", &VisualDatabase::carCards)
        .Field("dailyTasks", &VisualDatabase::dailyTasks)
        .Field("winConditions", &VisualDatabase::winConditions)
        .Field("coinIcon", &VisualDatabase::coinIcon)
        .Field("universalCardIcon", &VisualDatabase::universalCardIcon)
        .Field("spawnPreparaator", &VisualDatabase::spawnPreparaator);
}

// Each level keeps a pointer to this database and copies winConditions. The fields must therefore
// be filled before this runs, and the database must stay at its address afterwards.
void VisualDatabase::Construct(Database& db) {
    for (LevelData& level : levels) level.Construct(*this, db);
}

const LevelData* VisualDatabase::FindLevel(CAREER_MISSIONS::ID mission) const {
    return FindIn(levels, mission, &LevelData::mission);
}

// LevelData::GetCar passes the null for an unknown car on to its own caller.
const CarVisualData* VisualDatabase::FindCar(CARS_CARS::ID id) const {
    return FindIn(allCars, id, &CarVisualData::id);
}

const CarCardVisual* VisualDatabase::FindCarCard(CARS_CARS::ID id) const {
    return FindIn(carCards, id, &CarCardVisual::carID);
}

const DailyTaskVisual* VisualDatabase::FindDailyTask(TASKS_TYPES::ID type) const {
    return FindIn(dailyTasks, type, &DailyTaskVisual::taskType);
}

void VisualDatabase::Validate() const {
    // Walks the ids and not the cards, since a car without a card could not be noticed from the
    // list of cards.
    for (const CARS_CARS::ID id : EnumValues<CARS_CARS::ID>()) ValidateCarCard(id);
    ValidateDailyTasks();
}

void VisualDatabase::ValidateCarCard(CARS_CARS::ID id) const {
    const std::string_view name = EnumName(id);
    // Counted, not looked up, because FindCarCard would return the first of two cards and say
    // nothing of the second.
    const auto count = std::ranges::count(carCards, id, &CarCardVisual::carID);
    if (count == 0) return LogError("Missing car card visual info for car ID {}!", name);
    if (count > 1) return LogError("Duplicate car card visual infos found {} for car ID {}!", count, name);

    // Both returns above leave exactly one card for this id, so the look-up cannot give null here.
    const CarCardVisual& card = *FindCarCard(id);
    // A card with gaps only gets warnings, one for each missing part, whereas a missing or doubled
    // card is an error.
    if (!card.carName) LogWarning("Missing car Name for car ID {}!", name);
    if (!card.carDescription) LogWarning("Missing car Description for car ID {}!", name);
    if (!card.carSprite) LogWarning("Missing car Sprite for car ID {}!", name);
}

void VisualDatabase::ValidateDailyTasks() const {
    for (const TASKS_TYPES::ID type : EnumValues<TASKS_TYPES::ID>()) {
        // Exactly one entry per task type is expected: 0 is logged as missing, and 2 or more as
        // duplicates with their number.
        const auto count = std::ranges::count(dailyTasks, type, &DailyTaskVisual::taskType);
        if (count == 0) return LogError("Missing task visual info for task ID {}!", EnumName(type));
        if (count > 1) return LogError("Duplicate task visual infos found {} for task ID {}!", count, EnumName(type));
    }
}

}  // namespace ossmark
