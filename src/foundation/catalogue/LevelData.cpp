#include "foundation/catalogue/LevelData.h"

#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/sheets/Database.h"

namespace ossmark {

void LevelData::Construct(const VisualDatabase& visualDB, const Database& db) {
    this->visualDB = &visualDB;
    sheet = &db.GetSheet(DBList::DB::career_data);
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
    return GetHStringValue(param).value_or(StringHash(0)).As<CAREER_CONDITIONS::ID>();
}

const CarVisualData* LevelData::GetCar(CAREER_DATA::Params param) const {
    const std::optional<StringHash> car = GetHStringValue(param);
    return car ? visualDB->FindCar(car->As<CARS_CARS::ID>()) : nullptr;
}

const WinVisual* LevelData::GetVisual(CAREER_CONDITIONS::ID type) const {
    return visualDB->FindWinCondition(type);
}

}  // namespace ossmark
