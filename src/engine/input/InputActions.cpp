/*
 * Turns control values into the phases of named actions. The component builds its actions from the
 * asset when they are first asked for. A change in Input then makes them reread their controls,
 * and the difference from the last value decides which phases are raised. Enabling and disabling
 * go through the same comparison.
 */
#include "engine/input/InputActions.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace ossmark {

void InputBinding::Keys::Describe(Type<Keys>& type) {
    type.Field("up", &Keys::up).Field("down", &Keys::down).Field("left", &Keys::left).Field("right", &Keys::right);
}

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("name", &InputBinding::name)
        .Field("controls", &InputBinding::controls)
        .Field("keys", &InputBinding::keys)
        .Field("performOnRelease", &InputBinding::performOnRelease);
}

void InputAsset::Describe(Type<InputAsset>& type) {
    type.Field("actions", &InputAsset::actions);
}

void InputAction::Enable() {
    enabled = true;
    Update(false);
}

void InputAction::Disable() {
    enabled = false;
    Update(true);
}

Vec2 InputAction::ReadControls() const {
    Vec2 furthest{0};
    for (const InputBinding::Keys& keys : binding.keys) {
        furthest += Vec2(input.Control(keys.right).x - input.Control(keys.left).x,
                         input.Control(keys.up).x - input.Control(keys.down).x);
    }
    // Up and right together add up to (1, 1), shortened here to about (0.71, 0.71); opposite keys
    // cancel out to zero.
    furthest = Normalized(furthest);
    for (const std::string& path : binding.controls) {
        if (const Vec2 control = input.Control(path); SqrLength(control) > SqrLength(furthest)) furthest = control;
    }
    return ClampMagnitude(furthest, 1);
}

void InputAction::Update(bool interrupted) {
    const Vec2 rest{0};
    const Vec2 now = enabled ? ReadControls() : rest;
    const Vec2 before = std::exchange(value, now);
    if (now == before) return;
    if (before == rest) changed.Raise({InputPhase::Started, now});
    if (now != rest) {
        // A Started handler may have disabled the action, and that nested call has then already
        // raised Canceled, so `enabled` is read again.
        if (!binding.performOnRelease && enabled) changed.Raise({InputPhase::Performed, now});
        return;
    }
    // The stored value is already zero here, so the one from before the release is passed on.
    if (binding.performOnRelease && !interrupted) changed.Raise({InputPhase::Performed, before});
    changed.Raise({InputPhase::Canceled, rest});
}

void InputActions::Describe(Type<InputActions>& type) {
    type.Field("asset", &InputActions::asset);
}

// Building on demand lets Find work before OnCreate has run. The actions refer to the bindings
// inside the asset, so those must stay in place.
std::deque<InputAction>& InputActions::Actions() {
    if (actions.empty() && asset) {
        for (const InputBinding& binding : asset->actions) actions.emplace_back(binding, GetWorld().Get<Input>());
    }
    return actions;
}

InputAction* InputActions::Find(std::string_view name) {
    const auto found = std::ranges::find(Actions(), name, &InputAction::Name);
    return found == actions.end() ? nullptr : &*found;
}

void InputActions::OnCreate() {
    Listen(GetWorld().Get<Input>().controlsChanged, [this](bool interrupted) {
        for (InputAction& action : Actions()) action.Update(interrupted);
    });
}

}  // namespace ossmark
