#pragma once

#include "interface/career/CareerNode.h"

// The nodes that give something; each Claim gives only while its node is open and unclaimed.
namespace ossmark {

class Clock;
class Text;
class UIFactory;

/// A prize that is claimed once, and holds up the path until then.
class CareerPrizeNode : public CareerNode {
public:
    static void Describe(Type<CareerPrizeNode>& type);
    void Construct(UIFactory& factory) { uiFactory = &factory; }

    [[nodiscard]] bool IsLocked() const override { return IsWaitingForPrevious(); }
    [[nodiscard]] bool IsComplete() const override { return State() == States::Claimed; }

protected:
    void OnStateChanged() override { ShowClaimControl(); }

    UIFactory* uiFactory = nullptr;
};

/// Gives its car as soon as it opens.
class CareerCarNode final : public CareerPrizeNode {
public:
    static void Describe(Type<CareerCarNode>& type);
    void Claim();

private:
    void OnStateChanged() override;

    CARS_CARS::ID carToUnlock = CARS_CARS::ID::CAR_LIGHT_1;
};

class CareerFinishNode final : public CareerPrizeNode {
public:
    static void Describe(Type<CareerFinishNode>& type);
    void Claim();
};

/// Coins that can be claimed again after a wait.
class CareerRewardNode final : public CareerNode {
public:
    static void Describe(Type<CareerRewardNode>& type);
    void Construct(Clock& injected) { clock = &injected; }
    /// Its state marks the career, so that the time of its next claim is saved as it is read.
    void Setup(CareerSeason& season, NodeState& savedState) override;

    [[nodiscard]] bool IsLocked() const override { return !IsReachable() || IsWaitingForPrevious(); }
    [[nodiscard]] int GetRewardCoins() const { return Cell(CAREER_MISSIONS::Params::UNLOCK); }
    void Claim();

private:
    void OnStateChanged() override;
    void UpdateText();
    void UpdateTimer();
    Routine CountDown();

    Ref<Text> rewardText;
    Ref<Text> rewardTextLocked;
    Ref<Text> timerText;

    /// Seconds.
    float refreshTime = 300;
    RoutineId timer = 0;
    const Clock* clock = nullptr;
};

}  // namespace ossmark
