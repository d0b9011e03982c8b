#pragma once

#include "engine/content/Localization.h"
#include "engine/scene/Component.h"
#include "foundation/profile/Career.h"

namespace ossmark {

class CareerNodeHint;
class CareerSeason;
class Database;
class Inventory;
class VisualDatabase;

/// A stop on the career map. It opens when the node before it is complete, and keeps its state in the saved career.
class CareerNode : public Component {
public:
    using States = CareerNodeState;

    static inline Event<> OnNodeStateChanged;

    static void Describe(Type<CareerNode>& type);
    void Construct(Inventory& inventory, Database& db, VisualDatabase& visualDatabase);

    virtual void Setup(CareerSeason& season, NodeState& savedState);

    [[nodiscard]] CAREER_MISSIONS::ID GetID() const { return id; }
    [[nodiscard]] States State() const { return state; }
    void SwitchState(States newState);

    /// Brings the state up to date with the nodes before, and shows it.
    void UpdateStateVisual();

    [[nodiscard]] bool IsReachable() const { return !from || !from->IsLocked(); }
    [[nodiscard]] virtual bool IsLocked() const { return state < States::Unlocked; }
    [[nodiscard]] virtual bool IsComplete() const { return !IsLocked(); }
    [[nodiscard]] virtual std::string GetHintText() const { return hintText.text; }
    void OnHintPressed();

protected:
    virtual void OnStateChanged() {}

    [[nodiscard]] bool IsWaitingForPrevious() const { return from && !from->IsComplete(); }
    [[nodiscard]] int Cell(CAREER_MISSIONS::Params column) const;

    /// Shows `progress` only while there is something to claim.
    void ShowClaimControl() const;

    Ref<SceneObject> claimed;
    NodeState* nodeState = nullptr;
    CareerSeason* parentSeason = nullptr;
    Inventory* inventory = nullptr;
    const VisualDatabase* visualDatabase = nullptr;

private:
    void ValidateCurrentState();
    void UpdatePath() const;

    CAREER_MISSIONS::ID id{};
    Ref<CareerNode> from;
    Ref<SceneObject> fromPath;
    Ref<SceneObject> progress;
    Ref<SceneObject> locker;
    Ref<CareerNodeHint> hintButton;
    LocalizedString hintText;
    bool unlockOnStart = false;

    States state = States::Unreachable;
    const Database* db = nullptr;
};

}  // namespace ossmark
