/*
 * Shows changes of a unit's health or shield as short-lived numbers. The group subscribes to the
 * watched unit, turns each new value into a difference and launches the next child text with it.
 * Each text then runs its own timer through fading in, holding and fading out, and hides itself
 * when idle.
 */
#include "interface/hud/FadeTexts.h"

#include "engine/content/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"

namespace ossmark {

void UIFadeDamageText::Describe(Type<UIFadeDamageText>& type) {
    type.Field("fadeinTime", &UIFadeDamageText::fadeinTime)
        .Field("holdTime", &UIFadeDamageText::holdTime)
        .Field("fadeoutTime", &UIFadeDamageText::fadeoutTime);
}

void UIFadeDamageText::OnCreate() {
    text = &GetObject().Require<Text>();
    rect = &GetObject().Require<Rect>();
    back = GetObject().GetComponentInChildren<UIImage>();
    // Draw moves the rect, so the authored place is saved before the first Draw.
    targetPos = rect->position;
    Draw();
}

void UIFadeDamageText::Launch(const std::string& number) {
    text->SetText(number);
    SwitchState(State::FADE_IN);
}

void UIFadeDamageText::SwitchState(State next) {
    // An idle text returns before its references are touched, so Watch may reset texts freely.
    if (IsIdle() && next == State::IDLE) return;
    state = next;
    timer = 0;
    Draw();
}

void UIFadeDamageText::OnFrame(float seconds) {
    if (IsIdle()) return;
    timer += seconds;
    if (state == State::FADE_IN && timer >= fadeinTime) return SwitchState(State::HOLD);
    if (state == State::HOLD && timer >= holdTime) return SwitchState(State::FADE_OUT);
    if (state == State::FADE_OUT && timer >= fadeoutTime) return SwitchState(State::IDLE);
    Draw();
}

void UIFadeDamageText::Draw() {
    if (state == State::FADE_OUT) {
        const float gone = timer / fadeoutTime;
        // Halfway through, the alpha is 0.5 and the text has moved by half its size.
        UpdateText(1 - gone, targetPos - Vec2(0, text->size * gone), 1);
    } else {
        // Halfway in, the alpha is 0.5, the text is midway between the origin and its place, and
        // the scale is 0.75. Idle has a timer of 0, which gives alpha 0 and disables the text.
        const float grown = state == State::HOLD ? 1 : timer / fadeinTime;
        UpdateText(grown, targetPos * grown, Lerp(0.5f, 1.0f, grown));
    }
}

void UIFadeDamageText::UpdateText(float alpha, Vec2 position, float scale) {
    text->color.a = alpha;
    if (text->gradient) text->gradient->a = alpha;
    text->SetEnabled(alpha > 0);
    if (back) back->color.a = alpha;
    rect->position = position;
    GetObject().SetLocalScale(Vec3(scale));
}

void UIFadeTextGroup::OnCreate() {
    // Gathered before the base runs, so that a Watch made from there already finds the texts.
    hpTexts = GetObject().GetComponentsInChildren<UIFadeDamageText>();
    UnitWidget::OnCreate();
}

void UIFadeTextGroup::Watch(const SceneObject* unit) {
    // The callback refers to the previous unit's component, so it is dropped before anything else.
    valueChanged.Reset();
    lastHPIDX = 0;
    for (UIFadeDamageText* text : hpTexts) text->SwitchState(UIFadeDamageText::State::IDLE);
    if (!unit) return;
    if (source == Source::Health) {
        Health& health = unit->Require<Health>();
        lastHP = health.GetHP();
        valueChanged = health.OnHPChanged.Subscribe([this, &health](float now) { OnValue(now, health.GetProgress()); });
    } else if (Shield* shield = unit->GetComponent<Shield>()) {
        lastHP = shield->GetAmount();
        valueChanged =
            shield->AmountChanged.Subscribe([this, shield](float now) { OnValue(now, shield->GetProgress()); });
    }
}

std::string UIFadeTextGroup::TextOf(float delta) const {
    if (change == Change::Gain) return fmt::format("+{:g}", delta);
    if (source == Source::Shield) return fmt::format("{:g}", delta);
    // Health loss is rounded: 12.5 becomes 13, while 0.4 becomes an empty text.
    const long whole = std::lround(delta);
    return whole == 0 ? "" : std::to_string(whole);
}

void UIFadeTextGroup::OnValue(float value, float fraction) {
    // From 100 to 70 a Loss group gets 30, and a Gain group gets -30 and stops. lastHP advances in
    // both cases, so the next difference starts from the right value.
    const float delta = (value - std::exchange(lastHP, value)) * (change == Change::Gain ? 1.0f : -1.0f);
    if (delta <= 0) return;
    hpTexts.at(lastHPIDX)->Launch(TextOf(delta));
    // Wraps around, so when changes outnumber the texts the one launched longest ago is restarted.
    lastHPIDX = (lastHPIDX + 1) % hpTexts.size();
    if (change == Change::Gain) {
        // Gains appear at the bar's new end: a fraction of 0.25 on a parent 200 wide gives 50.
        GetObject().Require<Rect>().position.x = FrameOf(parent->GetObject()).box.Size().x * Clamp01(fraction);
    }
}

}  // namespace ossmark
