#pragma once

#include <array>

#include "base/Enum.h"
#include "foundation/input/InputReceivers.h"

namespace ossmark {

class CarProvider;

/// A member's name is the action's name in the input asset.
enum class ActionTypes { Move, Aim, Shoot, SpecialAttack, AimSpecial };
OSSMARK_ENUM(ActionTypes, Move, Aim, Shoot, SpecialAttack, AimSpecial)

/// Connects the five actions of the InputActions beside it to the receivers on the current car.
class InputProvider final : public Component {
public:
    void Construct(CarProvider& carProvider);

    /// Does nothing while subscribed, even if the current car has changed.
    void SubscribeActions();
    void UnsubscribeActions();

    /// An action that the asset lacks is never enabled.
    void EnableAction(ActionTypes type);
    void DisableAction(ActionTypes type);
    [[nodiscard]] bool IsActionEnabled(ActionTypes type) const;

private:
    [[nodiscard]] InputAction* Action(ActionTypes type) const { return actions[static_cast<size_t>(type)]; }

    template <class Receiver>
    void Connect(const SceneObject& car, ActionTypes type, void (Receiver::*method)(const InputContext&));

    std::array<InputAction*, 5> actions{};
    std::vector<Subscription> connections;
    bool isSubscribed = false;
    CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
