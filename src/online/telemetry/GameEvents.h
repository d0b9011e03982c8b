#pragma once

#include "tracking/core/UserEvent.h"

// The game's own tracking events. The enumerations' values are the tracking server's codes.
namespace ossmark {

enum class IncomeSource { Mission = 416418, CareerBonus = 416474, Cheats = 416719, Task = 416721, CarGift = 416945 };

/// The TRACKING_ID column of the career_missions sheet.
enum class IncomeCriteria {
    S01M01 = 416383,
    S01M02 = 416483,
    S01M03,
    S01M04,
    S01M05,
    S01M06,
    S01M07,
    S01M08,
    S01M09,
    S01M10,
    S01M11,
    S01M12,
    S01M13,
    S01M14,
    S01M15,
    S01M16,
    S01M17,
    S01M18,
    S01M19,
    S01M20,
    S01M21,
    S01M22,
    S01M23,
    S01M24,
    S01M25,
    S01R01 = 416507,
    S01R02,
    S01R03,
    S01R04,
    S01R05,
    S01R06,
    Cheats = 416720
};

enum class SpendAction { Upgrade = 111548, Cheats = 416722 };

/// The cars and cards are the TRACKING_ID and CARD_TRACKING_ID columns of the cars_cars sheet.
enum class ItemName {
    CarSmasher = 416376,
    CarProto1 = 416377,
    CarHornet = 416378,
    CardSmasher = 416379,
    CardProto1 = 416380,
    CardHornet = 416381,
    Coin = 416382,
    Star = 416730
};

/// An income of coins, cards or stars.
struct Currency_ItemsIncomes final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override;

    IncomeCriteria incomeCriteria{};
    IncomeSource incomeSource{};
    int32_t item01Amount = 0;
    ItemName item01Name{};
};

/// A spending of coins or cards.
struct Currency_ItemsSpent final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override;

    int32_t item01Amount = 0;
    ItemName item01Name{};
    SpendAction spendAction{};
    ItemName spendCriteria{};
};

/// A mission's action phase began.
struct MissionStarted final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override;

    ItemName carIdUsed{};
    IncomeCriteria currentMission{};
};

/// A mission reached its result.
struct MissionEnded final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override;

    ItemName carIdUsed{};
    IncomeCriteria currentMission{};
    int32_t damageDealtCount = 0;
    int32_t enemiesKilledCount = 0;
    int32_t isWin = 0;  ///< 1 or 0.
    int32_t mainGoalAchievedValue = 0;
    int32_t mainGoalStarsCount = 0;
    std::string perksCollectedCount;
    int32_t secondaryGoal1AchievedValue = 0;
    int32_t secondaryGoal1StarsCount = 0;
    int32_t secondaryGoal2AchievedValue = 0;
    int32_t secondaryGoal2StarsCount = 0;
};

/// A car was unlocked or changed level.
struct CarsProgress final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override;

    int32_t carCardsAmount = 0;
    ItemName carId{};
    int32_t carLevel = 0;
};

}  // namespace ossmark
