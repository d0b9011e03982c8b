/*
 * Turns SDL events into the engine's, keeping nothing between calls. A moved axis or a removed
 * gamepad gives three events that restate both sticks and the right trigger. Everything else goes
 * through FromAny, which gives at most one event and hands window events to FromWindow and
 * whatever it does not know to FromPointer.
 */
#include "engine/host/SdlEvents.h"

#include <SDL.h>

namespace ossmark {
namespace {

using Phase = PointerEvent::Phase;

constexpr float deadZone = 0.2f;

ControlEvent Button(std::string path, bool pressed, bool repeat = false) {
    return {std::move(path), {pressed ? 1 : 0, 0}, repeat};
}

// SDL's axes run from -32768 to 32767 with y down, so y is turned over and both are scaled to
// about -1 to 1. The dead zone applies to the length of the tilt and not to each axis, which keeps
// the direction: a length of 0.575 becomes (0.575 - 0.2) / 0.75 = 0.5. Full strength comes at
// 0.95, for sticks that do not quite reach their edge.
Vec2 Stick(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    const Vec2 tilt = Vec2(SDL_GameControllerGetAxis(pad, x), -SDL_GameControllerGetAxis(pad, y)) / 32767.0f;
    return Normalized(tilt) * InverseLerp(deadZone, 0.95f, length(tilt));
}

/// No pad reads as all at rest.
void AddGamepad(SDL_GameController* pad, std::vector<HostEvent>& events) {
    // The trigger runs from 0 to 32767 and is reported only as pulled or not, with the change just
    // short of halfway.
    const bool pulled = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16000;
    events.emplace_back(
        ControlEvent{"Gamepad/LeftStick", Stick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY)});
    events.emplace_back(
        ControlEvent{"Gamepad/RightStick", Stick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)});
    events.emplace_back(Button("Gamepad/RightTrigger", pulled));
}

std::optional<HostEvent> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return PauseEvent{true};
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this ends the pause too.
        case SDL_WINDOWEVENT_MAXIMIZED: return PauseEvent{false};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
        default: return std::nullopt;
    }
}

std::optional<HostEvent> FromPointer(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    // The mouse is measured in points. With a window of 1280x720 and a screen of 2560x1440, (100,
    // 50) becomes (200, 100). The lower bound of 1 avoids dividing by a window size of zero.
    const auto pixels = [&](int x, int y) { return Vec2(x, y) * screenSize / glm::max(windowSize, 1.0f); };
    // SDL gives fingers as fractions of the window, so the screen's size alone scales them. The
    // mask keeps the 64-bit id from turning negative as an int, and so from being taken for
    // PointerEvent::mouse.
    const auto finger = [&](Phase phase) {
        return PointerEvent{phase, Vec2(event.tfinger.x, event.tfinger.y) * screenSize,
                            static_cast<int>(event.tfinger.fingerId & INT32_MAX)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{event.button.state ? Phase::Down : Phase::Up, pixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION: return PointerEvent{Phase::Move, pixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return WheelEvent{pixels(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        default: return std::nullopt;
    }
}

std::optional<HostEvent> FromAny(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    switch (event.type) {
        case SDL_QUIT: return QuitEvent{};
        case SDL_WINDOWEVENT: return FromWindow(event.window);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The scancode is the key's place, whatever the layout: the key that types Z on a
            // French keyboard is still "Keyboard/W".
            return Button(std::string("Keyboard/") + SDL_GetScancodeName(event.key.keysym.scancode), event.key.state,
                          event.key.repeat);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button != SDL_CONTROLLER_BUTTON_START) return std::nullopt;
            return Button("Gamepad/Start", event.cbutton.state);
        default: return FromPointer(event, windowSize, screenSize);
    }
}

}  // namespace

void TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, std::vector<HostEvent>& events) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        // The event tells of one axis, but a stick's dead zone needs both, so the pad's present
        // state is read instead.
        AddGamepad(SDL_GameControllerFromInstanceID(event.caxis.which), events);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // A pad that is gone sends no more movement, so zeros are sent for it, or the last tilt or
        // pull would seem to last.
        AddGamepad(nullptr, events);
    } else if (std::optional<HostEvent> translated = FromAny(event, windowSize, screenSize)) {
        events.push_back(std::move(*translated));
    }
}

}  // namespace ossmark
