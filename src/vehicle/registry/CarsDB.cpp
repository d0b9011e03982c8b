/*
 * Reads two sheets once, at construction, into a constant map with an entry for each car id. Load
 * takes a car's general values from the first sheet, and LoadLevel turns one row of the second
 * into the statistics of one level.
 */
#include "vehicle/registry/CarsDB.h"

#include <fmt/core.h>

#include "foundation/sheets/Database.h"

namespace ossmark {
namespace {

CarLevelData LoadLevel(const ODSSheet& stats, std::string_view row) {
    using enum CARS_CAR_STATS::Params;
    return {.health = stats.GetIntValue(row, HEALTH),
            .primaryDamage = stats.GetIntValue(row, MAINATTACK),
            .specialDamage = stats.GetIntValue(row, SPECIALATTACK),
            .bumpDamage = stats.GetIntValue(row, BUMPING),
            .cardsToNextLevel = stats.GetIntValue(row, CARDS),
            .currencyToUpgrade = stats.GetIntValue(row, CURRENCY),
            .garageSpeed = stats.GetIntValue(row, GARAGESPEED),
            .garagePrimaryDamage = stats.GetIntValue(row, GARAGEATTACK),
            .garageSpecialDamage = stats.GetIntValue(row, GARAGESPECIALATTACK),
            .garageBumpDamage = stats.GetIntValue(row, GARAGEBUMPING)};
}

std::map<CARS_CARS::ID, CarData> Load(const Database& database) {
    const ODSSheet& cars = database.GetSheet(DBList::DB::cars_cars);
    const ODSSheet& stats = database.GetSheet(DBList::DB::cars_car_stats);
    std::map<CARS_CARS::ID, CarData> all;
    for (const CARS_CARS::ID id : EnumValues<CARS_CARS::ID>()) {
        // Indexing creates the entry, so a car with no levels is still in the map, with an empty
        // levelDatas.
        CarData& car = all[id];
        car.ID = id;
        car.levelsCount = cars.GetIntValue(id, CARS_CARS::Params::LEVELS);
        car.unlocksAtMission = cars.GetIntValue(id, CARS_CARS::Params::UNLOCKSATMISSION);
        // Rows count from 1 but the vector from 0. A car with 3 levels reads the rows that end in
        // _1, _2 and _3 into indices 0, 1 and 2, so the order of the pushes matters.
        for (int level = 1; level <= car.levelsCount; ++level) {
            car.levelDatas.push_back(LoadLevel(stats, fmt::format("{}_{}", EnumName(id), level)));
        }
    }
    return all;
}

}  // namespace

CarsDB::CarsDB(Database& database) : allCarsStats(Load(database)) {}

}  // namespace ossmark
