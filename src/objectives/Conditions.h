#pragma once

#include <array>
#include <vector>

#include "objectives/WinBase.h"

namespace ossmark {

class Career;
class Container;
class Database;
class Garage;
class Inventory;
class LevelStatus;
class LooseBase;
class UIFactory;
class UIService;
class VisualDatabase;

/// The running mission's goals and lose conditions. It decides the end, pays the rewards and opens the result.
/// The children of its object are the spots for check points.
class Conditions final : public Component {
public:
    /// The coins' resource id or a car's id, with the amount, in the order in which they were first earned.
    using RewardList = std::vector<std::pair<int, int>>;

    void Construct(UIFactory& factory, UIService& ui, const VisualDatabase& visualDatabase, Container& container,
                   Career& career, Inventory& playerInventory, const Garage& garage, const Database& database,
                   LevelStatus& status);

    /// The main goal and the two secondary ones. Empty until the first frame.
    [[nodiscard]] const std::array<Ref<WinBase>, 3>& WinConditions() const { return winConditions; }
    [[nodiscard]] WinBase& MainGoal() const { return *winConditions[0]; }
    [[nodiscard]] const LevelData* GetCurrentLevelData() const { return data; }
    [[nodiscard]] const RewardList& Rewards() const { return rewards; }
    [[nodiscard]] bool IsWon() const { return isWon; }

    void PutReward(int id, int amount);

private:
    using Column = CAREER_DATA::Params;

    void OnFirstFrame() override;
    void OnLateFrame(float seconds) override;

    WinBase& AddGoal(Column column);
    void LockByCar(WinBase& goal, Column column) const;
    void ShowGoals();

    void Won();
    void OnLevelEnd();
    void GenerateRewards();
    void PutStarReward(float value, float needed, Column coins, Column cards);
    int RollCarCardType();
    void ContributeStars();
    void ContributeRewards();

    std::array<Ref<WinBase>, 3> winConditions;
    std::array<Ref<LooseBase>, 2> looseConditions;
    const LevelData* data = nullptr;
    RewardList rewards;
    bool isWon = false;
    Subscription boosterCollected;

    const Garage* garageInfo = nullptr;
    UIFactory* uiFactory = nullptr;
    UIService* uiService = nullptr;
    Container* diContainer = nullptr;
    Inventory* inventory = nullptr;
    const Database* DB = nullptr;
    LevelStatus* levelStatus = nullptr;
};

}  // namespace ossmark
