#pragma once

// The values are the tracking server's codes.
namespace ossmark {

enum class IncomeSource { Mission = 416418, CareerBonus = 416474, Cheats = 416719, Task = 416721, CarGift = 416945 };

/// The TRACKING_ID column of career_missions holds these.
enum class IncomeCriteria {
    S01M01 = 416383,
    S01M02 = 416483,
    S01M03 = 416484,
    S01M04 = 416485,
    S01M05 = 416486,
    S01M06 = 416487,
    S01M07 = 416488,
    S01M08 = 416489,
    S01M09 = 416490,
    S01M10 = 416491,
    S01M11 = 416492,
    S01M12 = 416493,
    S01M13 = 416494,
    S01M14 = 416495,
    S01M15 = 416496,
    S01M16 = 416497,
    S01M17 = 416498,
    S01M18 = 416499,
    S01M19 = 416500,
    S01M20 = 416501,
    S01M21 = 416502,
    S01M22 = 416503,
    S01M23 = 416504,
    S01M24 = 416505,
    S01M25 = 416506,
    S01R01 = 416507,
    S01R02 = 416508,
    S01R03 = 416509,
    S01R04 = 416510,
    S01R05 = 416511,
    S01R06 = 416512,
    Cheats = 416720,
};

enum class SpendAction { Upgrade = 111548, Cheats = 416722 };

/// The TRACKING_ID and CARD_TRACKING_ID columns of cars_cars hold those of the cars and their cards.
enum class ItemName {
    CarSmasher = 416376,
    CarProto1 = 416377,
    CarHornet = 416378,
    CardSmasher = 416379,
    CardProto1 = 416380,
    CardHornet = 416381,
    Coin = 416382,
    Star = 416730,
};

}  // namespace ossmark
