/*
 * Switches a control on and off, shows the object that matches its state, and lets a group keep
 * one toggle on. SetOn ignores an unchanged value and otherwise updates everything through
 * SetOnWithoutNotify before raising the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Type.h"

namespace ossmark {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("group", &Toggle::group)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(value);
    if (whenOff) whenOff->SetActive(!value);
    if (!value || !group) return;
    // The group points at the new toggle before the old one is switched off. That call passes
    // false, so it returns before it reaches the group and goes no deeper. The old toggle does
    // raise its event, even when this one stays silent.
    const Ref<Toggle> previous = std::exchange(group->current, this);
    if (previous && previous != this) previous->SetOn(false);
}

void Toggle::Activate() {
    if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
}

}  // namespace ossmark
