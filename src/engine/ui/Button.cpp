/*
 * Gives controls their feedback to the pointer and turns clicks into Activate. Pointer hooks only
 * record a new state and its time; Restyle works out the look from them whenever it is called, so
 * no per-frame update is needed. The animation runs on real time and goes on when the game's time
 * scale is 0.
 */
#include "engine/ui/Button.h"

#include "engine/audio/SoundEngine.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"

namespace ossmark {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("sound", &Selectable::sound)
        .Field("bounce", &Selectable::bounce);
}

float Selectable::Swell() const {
    constexpr float settleSeconds = 0.07f;
    const float goal = pressed ? -1.2f : hovered ? 1.0f : 0.0f;
    return Lerp(swellBefore, goal, static_cast<float>(GetTime().realNow - changedAt) / settleSeconds);
}

void Selectable::Restyle(Look& look) const {
    const float swell = interactable ? Swell() : 0;
    const float light = interactable ? 1 + swell * 0.1f : 0.62f;
    // With a bounce of 1, a hovered control settles at 1.1 times the brightness and 1.04 times the
    // size, a pressed one at 0.88 and 0.952.
    look.tint = look.tint * Color{light, light, light, 1};
    if (!interactable) look.grey = 1;
    if (swell != 0) look.frame.Transform(Vec2(1 + swell * bounce * 0.04f), 0, look.frame.box.Center());
}

void Selectable::SetState(bool over, bool down) {
    // Read before the other fields change, as it depends on them. A press halfway through a hover
    // thus starts from the current swell instead of jumping.
    swellBefore = Swell();
    changedAt = GetTime().realNow;
    hovered = over;
    pressed = down;
}

void Selectable::OnPointerDown(const Pointer&) {
    SetState(hovered, true);
}

void Selectable::OnPointerUp(const Pointer&) {
    SetState(hovered, false);
}

void Selectable::OnHover(bool over) {
    SetState(over, pressed);
}

void Selectable::OnClick() {
    auto* sounds = GetWorld().EngineServices().TryResolve<SoundEngine>();
    // An empty `sound` also silences the error sound.
    if (sounds && !sound.empty()) sounds->Post(interactable ? sound : "ui_error");
    if (interactable) Activate();
}

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

}  // namespace ossmark
