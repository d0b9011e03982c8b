#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ossmark {

class Input;
class Rect;

/// Holds an input control down while it is pressed.
class OnScreenButton : public Component, public IPointerHandler {
public:
    static void Describe(Type<OnScreenButton>& type);
    void Construct(Input& injected) { input = &injected; }

    void OnPointerDown(const Pointer&) override { SetPressed(true); }
    void OnPointerUp(const Pointer&) override { SetPressed(false); }
    [[nodiscard]] bool IsPressed() const { return pressed; }

protected:
    Input* input = nullptr;

private:
    void SetPressed(bool value);

    /// May be empty.
    std::string pressPath;
    bool pressed = false;
};

/// Also sends how far its knob is pulled, never more than 0.9.
class OnScreenStick : public OnScreenButton {
public:
    static void Describe(Type<OnScreenStick>& type);
    void OnPointerUp(const Pointer& pointer) override;

    float movementRange = 50;

protected:
    void OnFirstFrame() override;
    void Pull(Vec2 offset);

    Ref<Rect> stick;
    Vec2 stickStartPos{0};

private:
    std::string controlPath;
};

/// A knob that is pulled from wherever it was touched.
class UIStick final : public OnScreenStick {
public:
    void OnDrag(const Pointer& pointer) override;
};

/// An area in which a ring with a knob jumps under the finger.
class UIStickZone final : public OnScreenStick {
public:
    static void Describe(Type<UIStickZone>& type);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// Whether the ring follows a finger that goes beyond the range.
    bool isFloating = false;

private:
    void OnFirstFrame() override;

    Ref<Rect> dPad;
    Vec2 dpadStartPos{0};
};

}  // namespace ossmark
