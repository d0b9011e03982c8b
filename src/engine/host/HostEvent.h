#pragma once

#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace ossmark {

/// A key, button or stick changed. Keys are named by their place on a US keyboard: "Keyboard/W", "Keyboard/Space",
/// "Keyboard/Escape", "Keyboard/Up", "Keyboard/Return", "Keyboard/Backspace". A gamepad has "Gamepad/LeftStick",
/// "Gamepad/RightStick", "Gamepad/RightTrigger" and "Gamepad/Start".
struct ControlEvent {
    std::string path;

    /// A stick's tilt with y up; x alone, from 0 to 1, for the others.
    Vec2 value;

    /// The key is being held.
    bool repeat = false;
};

/// The mouse's left button, or a finger.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int mouse = -1;

    Phase phase;

    /// Pixels of the screen from its top left.
    Vec2 position;
    int id = mouse;
};

struct WheelEvent {
    Vec2 position;

    /// Notches to the right and away from the user.
    Vec2 turn;
};

struct TextEvent {
    std::string text;
};

struct PauseEvent {
    bool paused;
};

struct FocusEvent {
    bool focused;
};

struct QuitEvent {};

using HostEvent = std::variant<ControlEvent, PointerEvent, WheelEvent, TextEvent, PauseEvent, FocusEvent, QuitEvent>;

}  // namespace ossmark
