#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

/// The phase of the running mission.
class LevelStatus final : public Component {
public:
    /// AP is the action phase, in which the mission is played.
    enum class State { Loading, AP, Result, Rewards };

    static inline Event<State> OnStateChanged;

    [[nodiscard]] State CurrentState() const { return currentState; }
    void SwitchState(State state) { OnStateChanged.Raise(currentState = state); }

private:
    void OnFirstFrame() override { SwitchState(State::AP); }

    State currentState = State::Loading;
};

}  // namespace ossmark
