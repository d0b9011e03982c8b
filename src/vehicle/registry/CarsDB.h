#pragma once

#include <map>
#include <vector>

#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Database;

struct CarLevelData {
    int health = 0;
    int primaryDamage = 0;
    int specialDamage = 0;
    int bumpDamage = 0;

    /// The price of the next level.
    int cardsToNextLevel = 0;
    int currencyToUpgrade = 0;

    /// What the garage shows.
    int garageSpeed = 0;
    int garagePrimaryDamage = 0;
    int garageSpecialDamage = 0;
    int garageBumpDamage = 0;
};

struct CarData {
    CARS_CARS::ID ID{};
    int levelsCount = 0;
    int unlocksAtMission = 0;
    /// By the saved level, which counts from 0.
    std::vector<CarLevelData> levelDatas;
};

/// The statistics of every car at every level.
class CarsDB {
public:
    explicit CarsDB(Database& database);

    const std::map<CARS_CARS::ID, CarData> allCarsStats;
};

}  // namespace ossmark
