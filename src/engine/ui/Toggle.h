#pragma once

#include "engine/ui/Button.h"

namespace ossmark {

class Toggle;

/// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether a click on the one that is on switches it off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    Ref<Toggle> current;
};

class Toggle final : public Selectable {
public:
    static void Describe(Type<Toggle>& type);
    Toggle() { sound = "ui_toggle"; }

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    BoundEvent<bool> onValueChanged;
    Ref<ToggleGroup> group;

    /// Active while it is on, and while it is off; both optional.
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;

private:
    void OnCreate() override { SetOnWithoutNotify(isOn); }
    void Activate() override;

    bool isOn = false;
};

}  // namespace ossmark
