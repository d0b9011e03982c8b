/*
 * Turns touches into values for input controls and moves the knob and ring to match. A press sends
 * 1 or 0 to one control, while a drag becomes a local offset that Pull uses for both the knob's
 * place and the value sent. The resting places are read on the first frame, so that a release can
 * restore them.
 */
#include "interface/hud/Sticks.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/Rect.h"

namespace ossmark {

void OnScreenButton::Describe(Type<OnScreenButton>& type) {
    type.Field("pressPath", &OnScreenButton::pressPath);
}

void OnScreenButton::SetPressed(bool value) {
    pressed = value;
    if (!pressPath.empty()) input->SetControl(pressPath, Vec2(value, 0));
}

void OnScreenStick::Describe(Type<OnScreenStick>& type) {
    type.Base<OnScreenButton>()
        .Field("movementRange", &OnScreenStick::movementRange)
        .Field("controlPath", &OnScreenStick::controlPath)
        .Field("stick", &OnScreenStick::stick);
}

void OnScreenStick::OnFirstFrame() {
    stickStartPos = stick->position;
}

void OnScreenStick::Pull(Vec2 offset) {
    constexpr float strongest = 0.9f;
    stick->position = stickStartPos + ClampMagnitude(offset, movementRange);
    // With a range of 50, a pull of 30 sends 0.6 and one of 48 sends 0.9, though the knob still
    // moves the full 48.
    input->SetControl(controlPath, ClampMagnitude(offset / movementRange, strongest));
}

// The press ends first, so that what it sets off still has the aim.
void OnScreenStick::OnPointerUp(const Pointer& pointer) {
    OnScreenButton::OnPointerUp(pointer);
    Pull(Vec2(0));
}

void UIStick::OnDrag(const Pointer& pointer) {
    // Both points go through the same frame, so its origin cancels out and only the distance
    // dragged is left.
    const Frame parent = FrameOf(*GetObject().Parent());
    Pull(parent.ToLocal(pointer.position) - parent.ToLocal(pointer.pressPosition));
}

void UIStickZone::Describe(Type<UIStickZone>& type) {
    type.Base<OnScreenStick>().Field("dPad", &UIStickZone::dPad).Field("isFloating", &UIStickZone::isFloating);
}

void UIStickZone::OnFirstFrame() {
    OnScreenStick::OnFirstFrame();
    dpadStartPos = dPad->position;
}

void UIStickZone::OnPointerDown(const Pointer& pointer) {
    OnScreenStick::OnPointerDown(pointer);
    dPad->SetScreenPosition(pointer.position);
}

void UIStickZone::OnDrag(const Pointer& pointer) {
    const Vec2 delta = dPad->GetFrame().ToLocal(pointer.position) - stickStartPos;
    // Only the excess moves the ring: with a range of 50, a delta of 70 shifts it by 20.
    if (isFloating) dPad->position += delta - ClampMagnitude(delta, movementRange);
    Pull(delta);
}

void UIStickZone::OnPointerUp(const Pointer& pointer) {
    OnScreenStick::OnPointerUp(pointer);
    dPad->position = dpadStartPos;
}

}  // namespace ossmark
