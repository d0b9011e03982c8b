/*
 * Ties a level to its career_data row and to its own goal texts. Construct must run before the
 * getters, which use the pointers and texts it sets.
 */
#include "foundation/catalogue/LevelData.h"

#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/sheets/Database.h"

namespace ossmark {
namespace {

// Replaces the first occurrence of the mark in each listed text; the progress texts are not among
// them.
void PutName(WinVisual& visual, const std::string& mark, const std::string& name) {
    for (LocalizedString* string : {&visual.briefingText, &visual.briefingTextCar, &visual.resultText,
                                    &visual.resultTextCar, &visual.countDownText}) {
        if (const size_t at = string->text.find(mark); at != std::string::npos)
            string->text.replace(at, mark.size(), name);
    }
}

}  // namespace

void LevelData::Construct(const VisualDatabase& visualDB, const Database& db) {
    this->visualDB = &visualDB;
    sheet = &db.GetSheet(DBList::DB::career_data);
    // A copy, so one level's names do not reach the catalogue or other levels.
    visuals = visualDB.winConditions;
    for (WinVisual& visual : visuals) {
        // The name "Drone" under "enemy" turns "Stop $enemy" into "Stop Drone". No key may begin
        // another: with "car" and "card", "$card" would be hit as "$car" first.
        for (const auto& [mark, name] : names) PutName(visual, "$" + mark, name.text);
    }
}

int LevelData::GetIntValue(CAREER_DATA::Params param) const {
    return sheet->GetIntValue(data, param);
}

float LevelData::GetFloatValue(CAREER_DATA::Params param) const {
    return sheet->GetFloatValue(data, param);
}

std::optional<StringHash> LevelData::GetHStringValue(CAREER_DATA::Params param) const {
    return sheet->GetHStringValue(data, param);
}

CAREER_CONDITIONS::ID LevelData::GetGoal(CAREER_DATA::Params param) const {
    // A cell without a value gives the id of hash 0.
    return GetHStringValue(param).value_or(StringHash(0)).As<CAREER_CONDITIONS::ID>();
}

const CarVisualData* LevelData::GetCar(CAREER_DATA::Params param) const {
    const std::optional<StringHash> car = GetHStringValue(param);
    return car ? visualDB->FindCar(car->As<CARS_CARS::ID>()) : nullptr;
}

const WinVisual* LevelData::GetVisual(CAREER_CONDITIONS::ID type) const {
    const auto found = std::ranges::find(visuals, type, &WinVisual::type);
    // Points into this level's own list, so it is valid only until Construct runs again or the
    // level goes away.
    return found == visuals.end() ? nullptr : &*found;
}

}  // namespace ossmark
