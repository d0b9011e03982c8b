/*
 * Names the tables that Database loads, their rows and their columns, so that code can address a
 * cell without literal text or numbers. RowId turns each key into its hash at compile time;
 * ODSSheet::Row takes that hash to its row map, while ODSSheet::Column takes a Params value as a
 * plain index. The sheets are read at run time, so a misspelt key or a shifted column still builds
 * and reads as 0, none, empty text or another cell. Neither Row nor Column knows its sheet, so the
 * caller has to pair each struct with its DBList::DB value.
 */
#pragma once

#include "base/Enum.h"
#include "foundation/sheets/StringHash.h"

// The rows (ID) and columns (Params) of the sheets in content/Database. An id is the hash of its row's key as the sheet
// writes it; a column's value is its index.

namespace ossmark {

struct DBList {
    // The value is the sheet's index in Database, from boosters_boosters at 0 to weapons_weapons
    // at 12, and the name is its file: cars_cars is 5 and comes from cars_cars.bytes.
    enum class DB {
        boosters_boosters,
        boosters_type,
        career_missions,
        career_data,
        career_conditions,
        cars_cars,
        cars_car_stats,
        enemies_enemies,
        enemies_levels,
        resources_resources,
        tasks_types,
        tasks_days,
        weapons_weapons,
    };
};
// Database appends its sheets in the order of EnumValues and looks them up by value, so the two
// orders have to agree. Keep this list complete and in the order of the enum.
OSSMARK_ENUM(DBList::DB, boosters_boosters, boosters_type, career_missions, career_data, career_conditions, cars_cars,
             cars_car_stats, enemies_enemies, enemies_levels, resources_resources, tasks_types, tasks_days,
             weapons_weapons)

/// The nine pickups.
struct BOOSTERS_BOOSTERS {
    // 32 bits wide, because an id is a hash, which a hashed sheet stores as a signed number. It
    // can be negative and is no array index; cast to int, it would be taken by ODSSheet::Row for a
    // row number.
    enum class ID : int32_t {
        // The enumerator is the key in upper case, but the hash is made from the text in quotes,
        // which has to match the key in the sheet letter for letter.
        DAMAGE = RowId("damage"),
        HEALTH = RowId("health"),
        SHIELD = RowId("shield"),
        SHIELD_SHARD = RowId("shield_shard"),
        CURRENCY = RowId("currency"),
        ATK_UP = RowId("atk_up"),
        ATK_SPEED_UP = RowId("atk_speed_up"),
        FIRE_BULLETS = RowId("fire_bullets"),
        MISSILES = RowId("missiles"),
    };
    // Starts at 1, so column 0 has no name here. COUNT comes out as the number of columns with
    // column 0 included: AMOUNT is 1 and COUNT is 2. A new column goes before COUNT, in the place
    // it has in the sheet.
    enum class Params { AMOUNT = 1, COUNT };
};
// The members are written out a second time for the enum's table, so a new row needs an entry in
// both places.
OSSMARK_ENUM(BOOSTERS_BOOSTERS::ID, DAMAGE, HEALTH, SHIELD, SHIELD_SHARD, CURRENCY, ATK_UP, ATK_SPEED_UP, FIRE_BULLETS,
             MISSILES)
OSSMARK_ENUM(BOOSTERS_BOOSTERS::Params, AMOUNT, COUNT)

/// How long a pickup lasts.
struct BOOSTERS_TYPE {
    // The order of these members does not matter to a lookup, which goes through the hash; in
    // Params the order is the meaning.
    enum class ID : int32_t {
        TEMPORARY = RowId("temporary"),
        INSTANT = RowId("instant"),
        PERMANENT = RowId("permanent"),
    };
    // No column has a name here, so COUNT is 1 for column 0 alone.
    enum class Params { COUNT = 1 };
};
OSSMARK_ENUM(BOOSTERS_TYPE::ID, TEMPORARY, INSTANT, PERMANENT)
OSSMARK_ENUM(BOOSTERS_TYPE::Params, COUNT)

/// The nodes of the career map.
struct CAREER_MISSIONS {
    // 31 nodes: 25 with M and 6 with R in the key. Each group counts from 01 by itself, so a
    // number names a node only together with its letter.
    enum class ID : int32_t {
        // Numbers are padded to two digits. A key built in code has to do the same: "S_01_M_1" is
        // not the key of this row.
        S_01_M_01 = RowId("S_01_M_01"),
        S_01_M_02 = RowId("S_01_M_02"),
        S_01_M_03 = RowId("S_01_M_03"),
        S_01_M_04 = RowId("S_01_M_04"),
        S_01_M_05 = RowId("S_01_M_05"),
        S_01_M_06 = RowId("S_01_M_06"),
        S_01_M_07 = RowId("S_01_M_07"),
        S_01_M_08 = RowId("S_01_M_08"),
        S_01_M_09 = RowId("S_01_M_09"),
        S_01_M_10 = RowId("S_01_M_10"),
        S_01_M_11 = RowId("S_01_M_11"),
        S_01_M_12 = RowId("S_01_M_12"),
        S_01_M_13 = RowId("S_01_M_13"),
        S_01_M_14 = RowId("S_01_M_14"),
        S_01_M_15 = RowId("S_01_M_15"),
        S_01_M_16 = RowId("S_01_M_16"),
        S_01_M_17 = RowId("S_01_M_17"),
        S_01_M_18 = RowId("S_01_M_18"),
        S_01_M_19 = RowId("S_01_M_19"),
        S_01_M_20 = RowId("S_01_M_20"),
        S_01_M_21 = RowId("S_01_M_21"),
        S_01_M_22 = RowId("S_01_M_22"),
        S_01_M_23 = RowId("S_01_M_23"),
        S_01_M_24 = RowId("S_01_M_24"),
        S_01_M_25 = RowId("S_01_M_25"),
        S_01_R_01 = RowId("S_01_R_01"),
        S_01_R_02 = RowId("S_01_R_02"),
        S_01_R_03 = RowId("S_01_R_03"),
        S_01_R_04 = RowId("S_01_R_04"),
        S_01_R_05 = RowId("S_01_R_05"),
        S_01_R_06 = RowId("S_01_R_06"),
    };
    // UNLOCK is column 1, TRACKING_ID column 2. In CARS_CARS TRACKING_ID is 3, so a Params member
    // from the wrong struct compiles and reads another column.
    enum class Params { UNLOCK = 1, TRACKING_ID, COUNT };
};
OSSMARK_ENUM(CAREER_MISSIONS::ID, S_01_M_01, S_01_M_02, S_01_M_03, S_01_M_04, S_01_M_05, S_01_M_06, S_01_M_07,
             S_01_M_08, S_01_M_09, S_01_M_10, S_01_M_11, S_01_M_12, S_01_M_13, S_01_M_14, S_01_M_15, S_01_M_16,
             S_01_M_17, S_01_M_18, S_01_M_19, S_01_M_20, S_01_M_21, S_01_M_22, S_01_M_23, S_01_M_24, S_01_M_25,
             S_01_R_01, S_01_R_02, S_01_R_03, S_01_R_04, S_01_R_05, S_01_R_06)
OSSMARK_ENUM(CAREER_MISSIONS::Params, UNLOCK, TRACKING_ID, COUNT)

/// The goals, rewards and time limit of each mission.
struct CAREER_DATA {
    // Four rows with a name of their own, then twenty numbered ones. The M nodes of
    // CAREER_MISSIONS go on to 25, so not every node's number has a Mission row to match.
    enum class ID : int32_t {
        COLLECTOR_DEFAULT = RowId("Collector_default"),
        SURVIVAL_DEFAULT = RowId("Survival_default"),
        EXTERMINATION_DEFAULT = RowId("Extermination_default"),
        ROUND_COLLECTOR = RowId("Round_collector"),
        // Unlike the nodes' keys, these are not padded: "Mission_1", not "Mission_01".
        MISSION_1 = RowId("Mission_1"),
        MISSION_2 = RowId("Mission_2"),
        MISSION_3 = RowId("Mission_3"),
        MISSION_4 = RowId("Mission_4"),
        MISSION_5 = RowId("Mission_5"),
        MISSION_6 = RowId("Mission_6"),
        MISSION_7 = RowId("Mission_7"),
        MISSION_8 = RowId("Mission_8"),
        MISSION_9 = RowId("Mission_9"),
        MISSION_10 = RowId("Mission_10"),
        MISSION_11 = RowId("Mission_11"),
        MISSION_12 = RowId("Mission_12"),
        MISSION_13 = RowId("Mission_13"),
        MISSION_14 = RowId("Mission_14"),
        MISSION_15 = RowId("Mission_15"),
        MISSION_16 = RowId("Mission_16"),
        MISSION_17 = RowId("Mission_17"),
        MISSION_18 = RowId("Mission_18"),
        MISSION_19 = RowId("Mission_19"),
        MISSION_20 = RowId("Mission_20"),
    };
    // MAIN_GOAL, three star groups of three columns, two secondary groups of four, then single
    // columns. A column added to or removed from the sheet shifts those after it, and this list
    // has to follow.
    enum class Params {
        MAIN_GOAL = 1,
        // Star n starts at column 2 + 3 * (n - 1), so 2, 5 and 8, with its coins and cards in the
        // two columns after it.
        MG_STAR_1,
        MGS1_COINS,
        MGS1_CARDS,
        MG_STAR_2,
        MGS2_COINS,
        MGS2_CARDS,
        MG_STAR_3,
        MGS3_COINS,
        MGS3_CARDS,
        // Secondary goal n starts at column 11 + 4 * (n - 1), so 11 and 15; amount, coins and
        // cards follow at offsets 1, 2 and 3. S2_CARDS is thus 18.
        SECONDARY_1,
        S1_AMOUNT,
        S1_COINS,
        S1_CARDS,
        SECONDARY_2,
        S2_AMOUNT,
        S2_COINS,
        S2_CARDS,
        LOOSE_TIME,
        LOOSE_DEATH,
        // The car columns stand apart from the groups, at 21 to 23. S1_CAR is therefore not four
        // columns after SECONDARY_1: that one is SECONDARY_2.
        MG_CAR,
        S1_CAR,
        S2_CAR,
        // 24: the 23 columns above and column 0.
        COUNT
    };
};
OSSMARK_ENUM(CAREER_DATA::ID, COLLECTOR_DEFAULT, SURVIVAL_DEFAULT, EXTERMINATION_DEFAULT, ROUND_COLLECTOR, MISSION_1,
             MISSION_2, MISSION_3, MISSION_4, MISSION_5, MISSION_6, MISSION_7, MISSION_8, MISSION_9, MISSION_10,
             MISSION_11, MISSION_12, MISSION_13, MISSION_14, MISSION_15, MISSION_16, MISSION_17, MISSION_18, MISSION_19,
             MISSION_20)
OSSMARK_ENUM(CAREER_DATA::Params, MAIN_GOAL, MG_STAR_1, MGS1_COINS, MGS1_CARDS, MG_STAR_2, MGS2_COINS, MGS2_CARDS,
             MG_STAR_3, MGS3_COINS, MGS3_CARDS, SECONDARY_1, S1_AMOUNT, S1_COINS, S1_CARDS, SECONDARY_2, S2_AMOUNT,
             S2_COINS, S2_CARDS, LOOSE_TIME, LOOSE_DEATH, MG_CAR, S1_CAR, S2_CAR, COUNT)

/// The kinds of goal.
struct CAREER_CONDITIONS {
    // Names and keys are the same text here, so a member's name also serves as a key for
    // ODSSheet::Row.
    enum class ID : int32_t {
        COLLECT = RowId("COLLECT"),
        DISTANCE = RowId("DISTANCE"),
        KILL_ENEMIES = RowId("KILL_ENEMIES"),
        KILL_ENEMY_TYPE = RowId("KILL_ENEMY_TYPE"),
        UNTOUCHABLE = RowId("UNTOUCHABLE"),
        KILL_WEAPON_TYPE = RowId("KILL_WEAPON_TYPE"),
        PICKUP_BOOSTER = RowId("PICKUP_BOOSTER"),
        TIME = RowId("TIME"),
    };
    enum class Params { COUNT = 1 };
};
OSSMARK_ENUM(CAREER_CONDITIONS::ID, COLLECT, DISTANCE, KILL_ENEMIES, KILL_ENEMY_TYPE, UNTOUCHABLE, KILL_WEAPON_TYPE,
             PICKUP_BOOSTER, TIME)
OSSMARK_ENUM(CAREER_CONDITIONS::Params, COUNT)

/// The three cars.
struct CARS_CARS {
    // These keys are in mixed case, while the keys of cars_car_stats begin with the upper-case
    // name. A stats key is therefore made from the enumerator's name: CAR_LIGHT_1 at level 3 gives
    // "CAR_LIGHT_1_3", not "Car_Light_1_3".
    enum class ID : int32_t {
        CAR_LIGHT_1 = RowId("Car_Light_1"),
        CAR_MEDIUM_1 = RowId("Car_Medium_1"),
        CAR_HEAVY_1 = RowId("Car_Heavy_1"),
    };
    enum class Params { LEVELS = 1, UNLOCKSATMISSION, TRACKING_ID, CARD_TRACKING_ID, COUNT };
};
OSSMARK_ENUM(CARS_CARS::ID, CAR_LIGHT_1, CAR_MEDIUM_1, CAR_HEAVY_1)
OSSMARK_ENUM(CARS_CARS::Params, LEVELS, UNLOCKSATMISSION, TRACKING_ID, CARD_TRACKING_ID, COUNT)

/// What a car is at each level, and what the next level costs. Rows are looked up by key: an id's name, an underscore
/// and the level.
struct CARS_CAR_STATS {
    // Three cars with levels 1 to 10 make 30 rows. No OSSMARK_ENUM follows for these ids, only for
    // the columns; a key built in code reaches the same row as the member, because both are hashes
    // of one text.
    enum class ID : int32_t {
        CAR_LIGHT_1_1 = RowId("CAR_LIGHT_1_1"),
        CAR_LIGHT_1_2 = RowId("CAR_LIGHT_1_2"),
        CAR_LIGHT_1_3 = RowId("CAR_LIGHT_1_3"),
        CAR_LIGHT_1_4 = RowId("CAR_LIGHT_1_4"),
        CAR_LIGHT_1_5 = RowId("CAR_LIGHT_1_5"),
        CAR_LIGHT_1_6 = RowId("CAR_LIGHT_1_6"),
        CAR_LIGHT_1_7 = RowId("CAR_LIGHT_1_7"),
        CAR_LIGHT_1_8 = RowId("CAR_LIGHT_1_8"),
        CAR_LIGHT_1_9 = RowId("CAR_LIGHT_1_9"),
        // The level is not padded, and the 1 before it belongs to the car: this is CAR_LIGHT_1 at
        // level 10.
        CAR_LIGHT_1_10 = RowId("CAR_LIGHT_1_10"),
        CAR_MEDIUM_1_1 = RowId("CAR_MEDIUM_1_1"),
        CAR_MEDIUM_1_2 = RowId("CAR_MEDIUM_1_2"),
        CAR_MEDIUM_1_3 = RowId("CAR_MEDIUM_1_3"),
        CAR_MEDIUM_1_4 = RowId("CAR_MEDIUM_1_4"),
        CAR_MEDIUM_1_5 = RowId("CAR_MEDIUM_1_5"),
        CAR_MEDIUM_1_6 = RowId("CAR_MEDIUM_1_6"),
        CAR_MEDIUM_1_7 = RowId("CAR_MEDIUM_1_7"),
        CAR_MEDIUM_1_8 = RowId("CAR_MEDIUM_1_8"),
        CAR_MEDIUM_1_9 = RowId("CAR_MEDIUM_1_9"),
        CAR_MEDIUM_1_10 = RowId("CAR_MEDIUM_1_10"),
        // Levels outside 1 to 10 have no member. Where the sheet has no such row either, its
        // numbers read as 0, health included; HasRow tells that from a real 0.
        CAR_HEAVY_1_1 = RowId("CAR_HEAVY_1_1"),
        CAR_HEAVY_1_2 = RowId("CAR_HEAVY_1_2"),
        CAR_HEAVY_1_3 = RowId("CAR_HEAVY_1_3"),
        CAR_HEAVY_1_4 = RowId("CAR_HEAVY_1_4"),
        CAR_HEAVY_1_5 = RowId("CAR_HEAVY_1_5"),
        CAR_HEAVY_1_6 = RowId("CAR_HEAVY_1_6"),
        CAR_HEAVY_1_7 = RowId("CAR_HEAVY_1_7"),
        CAR_HEAVY_1_8 = RowId("CAR_HEAVY_1_8"),
        CAR_HEAVY_1_9 = RowId("CAR_HEAVY_1_9"),
        CAR_HEAVY_1_10 = RowId("CAR_HEAVY_1_10"),
    };
    enum class Params {
        CARDS = 1,
        CURRENCY,
        MAINATTACK,
        SPECIALATTACK,
        BUMPING,
        HEALTH,
        // The GARAGE columns, 7 to 10, are cells of their own: GARAGEATTACK (8) is read as it
        // stands, whatever MAINATTACK (3) holds, so a change of balance may have to touch both.
        GARAGESPEED,
        GARAGEATTACK,
        GARAGESPECIALATTACK,
        GARAGEBUMPING,
        COUNT
    };
};
OSSMARK_ENUM(CARS_CAR_STATS::Params, CARDS, CURRENCY, MAINATTACK, SPECIALATTACK, BUMPING, HEALTH, GARAGESPEED,
             GARAGEATTACK, GARAGESPECIALATTACK, GARAGEBUMPING, COUNT)

/// The kinds of enemy.
struct ENEMIES_ENEMIES {
    // One row for a kind, 31 in all. The figures for each level are in ENEMIES_LEVELS, under the
    // member's name with the level added.
    enum class ID : int32_t {
        BASE = RowId("BASE"),
        E_DOG_01 = RowId("E_DOG_01"),
        // A suffix makes a kind of its own. Its levels are the rows E_DOG_01_BIG_1 to
        // E_DOG_01_BIG_5, and a lookup never falls back on those of E_DOG_01.
        E_DOG_01_BIG = RowId("E_DOG_01_BIG"),
        E_DOG_01_CONTROL = RowId("E_DOG_01_CONTROL"),
        E_DOG_01_FOLLOW = RowId("E_DOG_01_FOLLOW"),
        E_DOG_02 = RowId("E_DOG_02"),
        E_DOG_02_BIG = RowId("E_DOG_02_BIG"),
        E_DOG_02_CONTROL = RowId("E_DOG_02_CONTROL"),
        E_DOG_02_FOLLOW = RowId("E_DOG_02_FOLLOW"),
        E_DOG_03 = RowId("E_DOG_03"),
        E_DOG_03_BIG = RowId("E_DOG_03_BIG"),
        E_DOG_03_CONTROL = RowId("E_DOG_03_CONTROL"),
        E_DOG_03_FOLLOW = RowId("E_DOG_03_FOLLOW"),
        E_CHI_01 = RowId("E_CHI_01"),
        E_CHI_01_BIG = RowId("E_CHI_01_BIG"),
        E_CHI_01_CONTROL = RowId("E_CHI_01_CONTROL"),
        // The suffixes form no full grid. COWARD exists for E_CHI_01 alone and FOLLOW for the
        // E_DOG kinds alone, so a name put together from parts may have no row.
        E_CHI_01_COWARD = RowId("E_CHI_01_COWARD"),
        E_CHI_01_PREDICT = RowId("E_CHI_01_PREDICT"),
        E_CHI_02 = RowId("E_CHI_02"),
        E_CHI_02_BIG = RowId("E_CHI_02_BIG"),
        E_CHI_02_CONTROL = RowId("E_CHI_02_CONTROL"),
        E_CHI_02_PREDICT = RowId("E_CHI_02_PREDICT"),
        E_CHI_03 = RowId("E_CHI_03"),
        E_CHI_03_BIG = RowId("E_CHI_03_BIG"),
        E_CHI_03_CONTROL = RowId("E_CHI_03_CONTROL"),
        E_CHI_03_PREDICT = RowId("E_CHI_03_PREDICT"),
        E_RHY_01 = RowId("E_RHY_01"),
        E_RHY_02_AIM = RowId("E_RHY_02_AIM"),
        E_RHY_03_CONTROL = RowId("E_RHY_03_CONTROL"),
        E_RHY_03_INSTANT = RowId("E_RHY_03_INSTANT"),
        ENEMYBOSSJUMPWITHSUPER = RowId("ENEMYBOSSJUMPWITHSUPER"),
    };
    enum class Params { COUNT = 1 };
};
// These names are the prefixes of the level keys, so renaming a member cuts a kind off from its
// levels, even when its own key stays the same.
OSSMARK_ENUM(ENEMIES_ENEMIES::ID, BASE, E_DOG_01, E_DOG_01_BIG, E_DOG_01_CONTROL, E_DOG_01_FOLLOW, E_DOG_02,
             E_DOG_02_BIG, E_DOG_02_CONTROL, E_DOG_02_FOLLOW, E_DOG_03, E_DOG_03_BIG, E_DOG_03_CONTROL, E_DOG_03_FOLLOW,
             E_CHI_01, E_CHI_01_BIG, E_CHI_01_CONTROL, E_CHI_01_COWARD, E_CHI_01_PREDICT, E_CHI_02, E_CHI_02_BIG,
             E_CHI_02_CONTROL, E_CHI_02_PREDICT, E_CHI_03, E_CHI_03_BIG, E_CHI_03_CONTROL, E_CHI_03_PREDICT, E_RHY_01,
             E_RHY_02_AIM, E_RHY_03_CONTROL, E_RHY_03_INSTANT, ENEMYBOSSJUMPWITHSUPER)
OSSMARK_ENUM(ENEMIES_ENEMIES::Params, COUNT)

/// What an enemy is at each level. Rows are looked up by key: an id's name, an underscore and the level.
struct ENEMIES_LEVELS {
    // 156 rows: BASE with levels 0 to 5, the 30 other kinds with 1 to 5. Like the car levels,
    // these ids have no OSSMARK_ENUM.
    enum class ID : int32_t {
        // The one kind with a level 0. "E_DOG_01_0" is no member here, so a level counted from 0
        // fits no other kind.
        BASE_0 = RowId("BASE_0"),
        BASE_1 = RowId("BASE_1"),
        BASE_2 = RowId("BASE_2"),
        BASE_3 = RowId("BASE_3"),
        BASE_4 = RowId("BASE_4"),
        BASE_5 = RowId("BASE_5"),
        // The last number is the level, the one before it part of the kind: E_DOG_01 at level 1.
        E_DOG_01_1 = RowId("E_DOG_01_1"),
        E_DOG_01_2 = RowId("E_DOG_01_2"),
        E_DOG_01_3 = RowId("E_DOG_01_3"),
        E_DOG_01_4 = RowId("E_DOG_01_4"),
        E_DOG_01_5 = RowId("E_DOG_01_5"),
        E_DOG_01_BIG_1 = RowId("E_DOG_01_BIG_1"),
        E_DOG_01_BIG_2 = RowId("E_DOG_01_BIG_2"),
        E_DOG_01_BIG_3 = RowId("E_DOG_01_BIG_3"),
        E_DOG_01_BIG_4 = RowId("E_DOG_01_BIG_4"),
        E_DOG_01_BIG_5 = RowId("E_DOG_01_BIG_5"),
        E_DOG_01_CONTROL_1 = RowId("E_DOG_01_CONTROL_1"),
        E_DOG_01_CONTROL_2 = RowId("E_DOG_01_CONTROL_2"),
        E_DOG_01_CONTROL_3 = RowId("E_DOG_01_CONTROL_3"),
        E_DOG_01_CONTROL_4 = RowId("E_DOG_01_CONTROL_4"),
        E_DOG_01_CONTROL_5 = RowId("E_DOG_01_CONTROL_5"),
        E_DOG_01_FOLLOW_1 = RowId("E_DOG_01_FOLLOW_1"),
        E_DOG_01_FOLLOW_2 = RowId("E_DOG_01_FOLLOW_2"),
        E_DOG_01_FOLLOW_3 = RowId("E_DOG_01_FOLLOW_3"),
        E_DOG_01_FOLLOW_4 = RowId("E_DOG_01_FOLLOW_4"),
        E_DOG_01_FOLLOW_5 = RowId("E_DOG_01_FOLLOW_5"),
        E_DOG_02_1 = RowId("E_DOG_02_1"),
        E_DOG_02_2 = RowId("E_DOG_02_2"),
        E_DOG_02_3 = RowId("E_DOG_02_3"),
        E_DOG_02_4 = RowId("E_DOG_02_4"),
        E_DOG_02_5 = RowId("E_DOG_02_5"),
        E_DOG_02_BIG_1 = RowId("E_DOG_02_BIG_1"),
        E_DOG_02_BIG_2 = RowId("E_DOG_02_BIG_2"),
        E_DOG_02_BIG_3 = RowId("E_DOG_02_BIG_3"),
        E_DOG_02_BIG_4 = RowId("E_DOG_02_BIG_4"),
        E_DOG_02_BIG_5 = RowId("E_DOG_02_BIG_5"),
        E_DOG_02_CONTROL_1 = RowId("E_DOG_02_CONTROL_1"),
        E_DOG_02_CONTROL_2 = RowId("E_DOG_02_CONTROL_2"),
        E_DOG_02_CONTROL_3 = RowId("E_DOG_02_CONTROL_3"),
        E_DOG_02_CONTROL_4 = RowId("E_DOG_02_CONTROL_4"),
        E_DOG_02_CONTROL_5 = RowId("E_DOG_02_CONTROL_5"),
        E_DOG_02_FOLLOW_1 = RowId("E_DOG_02_FOLLOW_1"),
        E_DOG_02_FOLLOW_2 = RowId("E_DOG_02_FOLLOW_2"),
        E_DOG_02_FOLLOW_3 = RowId("E_DOG_02_FOLLOW_3"),
        E_DOG_02_FOLLOW_4 = RowId("E_DOG_02_FOLLOW_4"),
        E_DOG_02_FOLLOW_5 = RowId("E_DOG_02_FOLLOW_5"),
        E_DOG_03_1 = RowId("E_DOG_03_1"),
        E_DOG_03_2 = RowId("E_DOG_03_2"),
        E_DOG_03_3 = RowId("E_DOG_03_3"),
        E_DOG_03_4 = RowId("E_DOG_03_4"),
        E_DOG_03_5 = RowId("E_DOG_03_5"),
        E_DOG_03_BIG_1 = RowId("E_DOG_03_BIG_1"),
        E_DOG_03_BIG_2 = RowId("E_DOG_03_BIG_2"),
        E_DOG_03_BIG_3 = RowId("E_DOG_03_BIG_3"),
        E_DOG_03_BIG_4 = RowId("E_DOG_03_BIG_4"),
        E_DOG_03_BIG_5 = RowId("E_DOG_03_BIG_5"),
        E_DOG_03_CONTROL_1 = RowId("E_DOG_03_CONTROL_1"),
        E_DOG_03_CONTROL_2 = RowId("E_DOG_03_CONTROL_2"),
        E_DOG_03_CONTROL_3 = RowId("E_DOG_03_CONTROL_3"),
        E_DOG_03_CONTROL_4 = RowId("E_DOG_03_CONTROL_4"),
        E_DOG_03_CONTROL_5 = RowId("E_DOG_03_CONTROL_5"),
        E_DOG_03_FOLLOW_1 = RowId("E_DOG_03_FOLLOW_1"),
        E_DOG_03_FOLLOW_2 = RowId("E_DOG_03_FOLLOW_2"),
        E_DOG_03_FOLLOW_3 = RowId("E_DOG_03_FOLLOW_3"),
        E_DOG_03_FOLLOW_4 = RowId("E_DOG_03_FOLLOW_4"),
        E_DOG_03_FOLLOW_5 = RowId("E_DOG_03_FOLLOW_5"),
        E_CHI_01_1 = RowId("E_CHI_01_1"),
        E_CHI_01_2 = RowId("E_CHI_01_2"),
        E_CHI_01_3 = RowId("E_CHI_01_3"),
        E_CHI_01_4 = RowId("E_CHI_01_4"),
        E_CHI_01_5 = RowId("E_CHI_01_5"),
        E_CHI_01_BIG_1 = RowId("E_CHI_01_BIG_1"),
        E_CHI_01_BIG_2 = RowId("E_CHI_01_BIG_2"),
        E_CHI_01_BIG_3 = RowId("E_CHI_01_BIG_3"),
        E_CHI_01_BIG_4 = RowId("E_CHI_01_BIG_4"),
        E_CHI_01_BIG_5 = RowId("E_CHI_01_BIG_5"),
        E_CHI_01_CONTROL_1 = RowId("E_CHI_01_CONTROL_1"),
        E_CHI_01_CONTROL_2 = RowId("E_CHI_01_CONTROL_2"),
        E_CHI_01_CONTROL_3 = RowId("E_CHI_01_CONTROL_3"),
        E_CHI_01_CONTROL_4 = RowId("E_CHI_01_CONTROL_4"),
        E_CHI_01_CONTROL_5 = RowId("E_CHI_01_CONTROL_5"),
        E_CHI_01_COWARD_1 = RowId("E_CHI_01_COWARD_1"),
        E_CHI_01_COWARD_2 = RowId("E_CHI_01_COWARD_2"),
        E_CHI_01_COWARD_3 = RowId("E_CHI_01_COWARD_3"),
        E_CHI_01_COWARD_4 = RowId("E_CHI_01_COWARD_4"),
        E_CHI_01_COWARD_5 = RowId("E_CHI_01_COWARD_5"),
        E_CHI_01_PREDICT_1 = RowId("E_CHI_01_PREDICT_1"),
        E_CHI_01_PREDICT_2 = RowId("E_CHI_01_PREDICT_2"),
        E_CHI_01_PREDICT_3 = RowId("E_CHI_01_PREDICT_3"),
        E_CHI_01_PREDICT_4 = RowId("E_CHI_01_PREDICT_4"),
        E_CHI_01_PREDICT_5 = RowId("E_CHI_01_PREDICT_5"),
        E_CHI_02_1 = RowId("E_CHI_02_1"),
        E_CHI_02_2 = RowId("E_CHI_02_2"),
        E_CHI_02_3 = RowId("E_CHI_02_3"),
        E_CHI_02_4 = RowId("E_CHI_02_4"),
        E_CHI_02_5 = RowId("E_CHI_02_5"),
        E_CHI_02_BIG_1 = RowId("E_CHI_02_BIG_1"),
        E_CHI_02_BIG_2 = RowId("E_CHI_02_BIG_2"),
        E_CHI_02_BIG_3 = RowId("E_CHI_02_BIG_3"),
        E_CHI_02_BIG_4 = RowId("E_CHI_02_BIG_4"),
        E_CHI_02_BIG_5 = RowId("E_CHI_02_BIG_5"),
        E_CHI_02_CONTROL_1 = RowId("E_CHI_02_CONTROL_1"),
        E_CHI_02_CONTROL_2 = RowId("E_CHI_02_CONTROL_2"),
        E_CHI_02_CONTROL_3 = RowId("E_CHI_02_CONTROL_3"),
        E_CHI_02_CONTROL_4 = RowId("E_CHI_02_CONTROL_4"),
        E_CHI_02_CONTROL_5 = RowId("E_CHI_02_CONTROL_5"),
        E_CHI_02_PREDICT_1 = RowId("E_CHI_02_PREDICT_1"),
        E_CHI_02_PREDICT_2 = RowId("E_CHI_02_PREDICT_2"),
        E_CHI_02_PREDICT_3 = RowId("E_CHI_02_PREDICT_3"),
        E_CHI_02_PREDICT_4 = RowId("E_CHI_02_PREDICT_4"),
        E_CHI_02_PREDICT_5 = RowId("E_CHI_02_PREDICT_5"),
        E_CHI_03_1 = RowId("E_CHI_03_1"),
        E_CHI_03_2 = RowId("E_CHI_03_2"),
        E_CHI_03_3 = RowId("E_CHI_03_3"),
        E_CHI_03_4 = RowId("E_CHI_03_4"),
        E_CHI_03_5 = RowId("E_CHI_03_5"),
        E_CHI_03_BIG_1 = RowId("E_CHI_03_BIG_1"),
        E_CHI_03_BIG_2 = RowId("E_CHI_03_BIG_2"),
        E_CHI_03_BIG_3 = RowId("E_CHI_03_BIG_3"),
        E_CHI_03_BIG_4 = RowId("E_CHI_03_BIG_4"),
        E_CHI_03_BIG_5 = RowId("E_CHI_03_BIG_5"),
        E_CHI_03_CONTROL_1 = RowId("E_CHI_03_CONTROL_1"),
        E_CHI_03_CONTROL_2 = RowId("E_CHI_03_CONTROL_2"),
        E_CHI_03_CONTROL_3 = RowId("E_CHI_03_CONTROL_3"),
        E_CHI_03_CONTROL_4 = RowId("E_CHI_03_CONTROL_4"),
        E_CHI_03_CONTROL_5 = RowId("E_CHI_03_CONTROL_5"),
        E_CHI_03_PREDICT_1 = RowId("E_CHI_03_PREDICT_1"),
        E_CHI_03_PREDICT_2 = RowId("E_CHI_03_PREDICT_2"),
        E_CHI_03_PREDICT_3 = RowId("E_CHI_03_PREDICT_3"),
        E_CHI_03_PREDICT_4 = RowId("E_CHI_03_PREDICT_4"),
        E_CHI_03_PREDICT_5 = RowId("E_CHI_03_PREDICT_5"),
        E_RHY_01_1 = RowId("E_RHY_01_1"),
        E_RHY_01_2 = RowId("E_RHY_01_2"),
        E_RHY_01_3 = RowId("E_RHY_01_3"),
        E_RHY_01_4 = RowId("E_RHY_01_4"),
        E_RHY_01_5 = RowId("E_RHY_01_5"),
        E_RHY_02_AIM_1 = RowId("E_RHY_02_AIM_1"),
        E_RHY_02_AIM_2 = RowId("E_RHY_02_AIM_2"),
        E_RHY_02_AIM_3 = RowId("E_RHY_02_AIM_3"),
        E_RHY_02_AIM_4 = RowId("E_RHY_02_AIM_4"),
        E_RHY_02_AIM_5 = RowId("E_RHY_02_AIM_5"),
        E_RHY_03_CONTROL_1 = RowId("E_RHY_03_CONTROL_1"),
        E_RHY_03_CONTROL_2 = RowId("E_RHY_03_CONTROL_2"),
        E_RHY_03_CONTROL_3 = RowId("E_RHY_03_CONTROL_3"),
        E_RHY_03_CONTROL_4 = RowId("E_RHY_03_CONTROL_4"),
        E_RHY_03_CONTROL_5 = RowId("E_RHY_03_CONTROL_5"),
        E_RHY_03_INSTANT_1 = RowId("E_RHY_03_INSTANT_1"),
        E_RHY_03_INSTANT_2 = RowId("E_RHY_03_INSTANT_2"),
        E_RHY_03_INSTANT_3 = RowId("E_RHY_03_INSTANT_3"),
        E_RHY_03_INSTANT_4 = RowId("E_RHY_03_INSTANT_4"),
        E_RHY_03_INSTANT_5 = RowId("E_RHY_03_INSTANT_5"),
        // The level is added to this name as to the others, after one more underscore.
        ENEMYBOSSJUMPWITHSUPER_1 = RowId("ENEMYBOSSJUMPWITHSUPER_1"),
        ENEMYBOSSJUMPWITHSUPER_2 = RowId("ENEMYBOSSJUMPWITHSUPER_2"),
        ENEMYBOSSJUMPWITHSUPER_3 = RowId("ENEMYBOSSJUMPWITHSUPER_3"),
        ENEMYBOSSJUMPWITHSUPER_4 = RowId("ENEMYBOSSJUMPWITHSUPER_4"),
        ENEMYBOSSJUMPWITHSUPER_5 = RowId("ENEMYBOSSJUMPWITHSUPER_5"),
    };
    // HEALTH is column 1 here but 6 in CARS_CAR_STATS, so members of the same name in two structs
    // are not interchangeable.
    enum class Params { HEALTH = 1, DAMAGE, SKILL_1_DAMAGE, COUNT };
};
OSSMARK_ENUM(ENEMIES_LEVELS::Params, HEALTH, DAMAGE, SKILL_1_DAMAGE, COUNT)

/// The currencies.
struct RESOURCES_RESOURCES {
    // With a single row so far, a further currency takes a row in the sheet, a member here and an
    // entry in the list below.
    enum class ID : int32_t {
        SOFT_CURRENCY = RowId("soft_currency"),
    };
    enum class Params { NAME = 1, INITAL_AMOUNT, COUNT };
};
OSSMARK_ENUM(RESOURCES_RESOURCES::ID, SOFT_CURRENCY)
OSSMARK_ENUM(RESOURCES_RESOURCES::Params, NAME, INITAL_AMOUNT, COUNT)

/// The kinds of daily task.
struct TASKS_TYPES {
    enum class ID : int32_t {
        GETSTAR = RowId("GetStar"),
        UNLOCKCAR = RowId("UnlockCar"),
        UPGRADECAR = RowId("UpgradeCar"),
        DEALDAMAGE = RowId("DealDamage"),
        KILLENEMIES = RowId("KillEnemies"),
        KILLENEMIESBUMPING = RowId("KillEnemiesBumping"),
        KILLENEMYWITHCAR = RowId("KillEnemyWithCar"),
        PATHDISTANCE = RowId("PathDistance"),
        COMPLETEMISSION = RowId("CompleteMission"),
    };
    // REWARD_SC and REWARD_CARD are 1 and 2 here but 5 and 6 in TASKS_DAYS. Mixing the structs up
    // compiles: this REWARD_SC used on tasks_days reads column 1, its TASK_TYPE.
    enum class Params { REWARD_SC = 1, REWARD_CARD, COUNT };
};
OSSMARK_ENUM(TASKS_TYPES::ID, GETSTAR, UNLOCKCAR, UPGRADECAR, DEALDAMAGE, KILLENEMIES, KILLENEMIESBUMPING,
             KILLENEMYWITHCAR, PATHDISTANCE, COMPLETEMISSION)
OSSMARK_ENUM(TASKS_TYPES::Params, REWARD_SC, REWARD_CARD, COUNT)

/// The daily tasks.
struct TASKS_DAYS {
    // The number in a key tells tasks apart; the day is a cell of its own, DAY, and has to be read
    // from there.
    enum class ID : int32_t {
        TASK1 = RowId("task1"),
        TASK2 = RowId("task2"),
        TASK3 = RowId("task3"),
        TASK4 = RowId("task4"),
        TASK5 = RowId("task5"),
        TASK6 = RowId("task6"),
        TASK7 = RowId("task7"),
        TASK8 = RowId("task8"),
        TASK9 = RowId("task9"),
        TASK10 = RowId("task10"),
    };
    enum class Params { TASK_TYPE = 1, DAY, AMOUNT, CAR_ID, REWARD_SC, REWARD_CARD, COUNT };
};
// COUNT is listed among the columns too, at 7. It lies past the last named column, so code that
// walks the columns has to stop before it.
OSSMARK_ENUM(TASKS_DAYS::ID, TASK1, TASK2, TASK3, TASK4, TASK5, TASK6, TASK7, TASK8, TASK9, TASK10)
OSSMARK_ENUM(TASKS_DAYS::Params, TASK_TYPE, DAY, AMOUNT, CAR_ID, REWARD_SC, REWARD_CARD, COUNT)

/// Reference figures of the weapons; the cars' own are in cars_car_stats.
struct WEAPONS_WEAPONS {
    // SECONDARY_1 is a row here but column 11 in CAREER_DATA::Params. Both enums are scoped, so
    // the struct's name has to be written out and keeps them apart.
    enum class ID : int32_t {
        PRIMARY_1 = RowId("Primary_1"),
        PRIMARY_2 = RowId("Primary_2"),
        SECONDARY_1 = RowId("Secondary_1"),
    };
    // DAMAGE is column 2, as it is in ENEMIES_LEVELS. That is a coincidence of position: a column
    // added before it in one sheet would part the two.
    enum class Params { NAME = 1, DAMAGE, RATE_OF_FIRE, BULLET_TYPE, COUNT };
};
// Ids and columns each get a list of their own, so a new weapon changes only this one and a new
// column only the next.
OSSMARK_ENUM(WEAPONS_WEAPONS::ID, PRIMARY_1, PRIMARY_2, SECONDARY_1)
OSSMARK_ENUM(WEAPONS_WEAPONS::Params, NAME, DAMAGE, RATE_OF_FIRE, BULLET_TYPE, COUNT)

}  // namespace ossmark
