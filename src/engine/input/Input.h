#pragma once

#include <map>
#include <string>

#include "base/Event.h"
#include "engine/scene/System.h"

namespace ossmark {

/// The state of every control, by path: the host's keys and gamepads, and the on-screen controls, whose paths start
/// with "Screen/". Losing focus releases them all.
class Input final : public System {
public:
    /// For on-screen controls.
    void SetControl(const std::string& path, Vec2 value);

    /// Zero for a key or a gamepad while devices are off.
    [[nodiscard]] Vec2 Control(std::string_view path) const;

    /// Whether keys and gamepads reach the actions. The back key works either way.
    void SetDevicesOn(bool on);

    /// Raised with true when controls were taken away rather than let go.
    Event<bool> controlsChanged;

    /// Escape, or a gamepad's start button.
    Event<> backPressed;

private:
    void OnHostEvent(const HostEvent& event) override;

    std::map<std::string, Vec2, std::less<>> controls;
    bool devicesOn = true;
};

}  // namespace ossmark
