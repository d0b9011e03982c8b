#pragma once

#include "engine/scene/ObjectPool.h"

namespace ossmark {

class EnemyContainer;
class StateMachine;

/// Sends events to an enemy's behaviour graph, and counts the stuns and knock-backs that hold it.
class StateMachineHelper final : public Component, public IPoolable {
public:
    void TriggerCustomEvent(std::string_view event);

    /// They nest: the graph hears of the first loss and of the last return.
    void ControlLosed();
    void ControlReturned();

    void OnSpawn() override { controlLosedAmount = 0; }
    void OnDespawn() override {}

    /// False when control is lost.
    Event<bool> OnControlStateChanged;

private:
    void OnCreate() override;

    Ref<StateMachine> stateMachine;
    int controlLosedAmount = 0;
};

/// Ticks a behaviour graph in one frame of five, each enemy in a different one from the enemy made before it.
class StateMachineUpdater final : public Component {
public:
    static constexpr int updateRange = 5;

    void Construct(EnemyContainer& container);

    [[nodiscard]] int UpdateFrame() const { return updateFrame; }

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    Ref<StateMachine> stateMachine;
    int updateFrame = 0;
};

}  // namespace ossmark
