/*
 * Declares the mission stop on the career map, which hooks into the base node's refresh:
 * CareerNode asks IsLocked to settle the state, then calls OnStateChanged, which redraws through
 * UpdateVisual. Completion comes from the star count and not from the node's state. CareerSeason
 * reads IsLocked, IsComplete and IsSelected to choose a mission and to find the chosen one again.
 */
#pragma once

#include "engine/math/Color.h"
#include "interface/career/CareerNode.h"

namespace ossmark {

class Text;
class Toggle;

/// A mission. It asks for a total of stars, and its own first star opens the way on.
class CareerLevelNode final : public CareerNode {
public:
    static constexpr int maxStars = 5;

    static void Describe(Type<CareerLevelNode>& type);

    void Setup(CareerSeason& season, NodeState& savedState) override;
    [[nodiscard]] bool IsLocked() const override;
    [[nodiscard]] bool IsComplete() const override { return GetCurrentStars() > 0; }
    [[nodiscard]] std::string GetHintText() const override;

    [[nodiscard]] int GetCurrentStars() const;
    // CareerRewardNode reads this same column as a number of coins, so what the cell means depends
    // on the kind of node whose id picks the row.
    [[nodiscard]] int GetUnlockStars() const { return Cell(CAREER_MISSIONS::Params::UNLOCK); }

    void SetSelected();
    [[nodiscard]] bool IsSelected() const;

private:
    void OnCreate() override;
    void OnStateChanged() override { UpdateVisual(); }
    void OnSelectionChange(bool selected);
    void SetupStars(int reached);
    void SetupConditionText();
    void UpdateVisual();

    Ref<Toggle> selector;
    Ref<SceneObject> bgLocked;
    Ref<SceneObject> bgDefault;
    Ref<SceneObject> bgSelected;
    Ref<SceneObject> filledStars;
    Ref<SceneObject> emptyStars;
    Ref<SceneObject> numberLock;
    Ref<SceneObject> numberDefault;
    Ref<SceneObject> lockedStars;
    Ref<SceneObject> lockedLight;
    Ref<SceneObject> lockedHeavy;
    Ref<Text> gameModeText;
    Ref<Text> starsToUnlock;
    LocalizedString hintStars;
    Ref<Text> titleA;
    Color titleADefault;
    Color titleALocked;
    Ref<Text> titleB;
    Color titleBDefault;
    Color titleBLocked;
    bool isLockedByCar = false;
};

}  // namespace ossmark
