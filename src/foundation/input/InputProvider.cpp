/*
 * Routes input actions to the parts of the current car. Construct looks the actions up once by
 * name and keeps the pointers. SubscribeActions then ties each action's event to the matching
 * receivers under the car, and UnsubscribeActions drops those ties by clearing the stored
 * subscriptions. Enabling and disabling an action is separate from being subscribed.
 */
#include "foundation/input/InputProvider.h"

#include "engine/scene/SceneObject.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void InputProvider::Construct(CarProvider& carProvider) {
    this->carProvider = &carProvider;
    InputActions& asset = GetObject().Require<InputActions>();
    for (const ActionTypes type : EnumValues<ActionTypes>()) {
        actions[static_cast<size_t>(type)] = asset.Find(EnumName(type));
    }
}

template <class Receiver>
void InputProvider::Connect(const SceneObject& car, ActionTypes type, void (Receiver::*method)(const InputContext&)) {
    // An action that was not found is null and is skipped, so the others still connect.
    if (!Action(type)) return;
    for (const Ref<Receiver> receiver : car.GetComponentsInChildren<Receiver>()) {
        connections.push_back(Action(type)->changed.Subscribe([receiver, method](const InputContext& context) {
            // The connection can outlive the component, so the reference is tested at each call.
            if (receiver) (receiver.Get()->*method)(context);
        }));
    }
}

void InputProvider::SubscribeActions() {
    const SceneObject* car = carProvider->GetCurrentCar();
    // Without a car the flag stays false, so a later call can still connect. To move to a new car,
    // unsubscribe first.
    if (isSubscribed || !car) return;
    isSubscribed = true;
    Connect(*car, ActionTypes::Move, &IInputMove::Move);
    Connect(*car, ActionTypes::Aim, &IInputAim::Aim);
    Connect(*car, ActionTypes::Shoot, &IInputShoot::Shoot);
    Connect(*car, ActionTypes::SpecialAttack, &IInputSpecialAttack::SpecialAttack);
    Connect(*car, ActionTypes::AimSpecial, &IInputAimSpecial::AimSpecial);
}

void InputProvider::UnsubscribeActions() {
    isSubscribed = false;
    connections.clear();
}

void InputProvider::EnableAction(ActionTypes type) {
    if (Action(type) && !IsActionEnabled(type)) Action(type)->Enable();
}

void InputProvider::DisableAction(ActionTypes type) {
    if (IsActionEnabled(type)) Action(type)->Disable();
}

bool InputProvider::IsActionEnabled(ActionTypes type) const {
    return Action(type) && Action(type)->IsEnabled();
}

}  // namespace ossmark
