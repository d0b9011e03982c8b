/*
 * Keeps the latest value of each control path and raises an event only when a value or the device
 * switch has changed. The new state is stored before the event, so a listener can read it at once.
 */
#include "engine/input/Input.h"

namespace ossmark {

void Input::SetControl(const std::string& path, Vec2 value) {
    if (std::exchange(controls[path], value) != value) controlsChanged.Raise(false);
}

Vec2 Input::Control(std::string_view path) const {
    const auto found = controls.find(path);
    // SetControl stores values even while devices are off, so a key still held reads as pressed
    // again when they come back on.
    return found != controls.end() && (devicesOn || path.starts_with("Screen/")) ? found->second : Vec2(0);
}

void Input::SetDevicesOn(bool on) {
    if (std::exchange(devicesOn, on) != on) controlsChanged.Raise(true);
}

void Input::OnHostEvent(const HostEvent& event) {
    if (const auto* control = std::get_if<ControlEvent>(&event); control && !control->repeat) {
        SetControl(control->path, control->value);
        const bool isBack = control->path == "Keyboard/Escape" || control->path == "Gamepad/Start";
        if (isBack && control->value.x > 0) backPressed.Raise();
    } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
        controls.clear();
        controlsChanged.Raise(true);
    }
}

}  // namespace ossmark
