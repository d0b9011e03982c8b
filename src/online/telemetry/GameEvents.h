#pragma once

#include "online/telemetry/TrackingCodes.h"
#include "tracking/core/UserEvent.h"

namespace ossmark {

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
