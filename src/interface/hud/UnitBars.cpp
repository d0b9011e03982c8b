/*
 * Fills the bars in a holder from the health, shield and damage booster of its target. Watch binds
 * each widget to a new unit, or to none. Health and shield redraw on events, while the booster is
 * looked up every frame. The health bar also runs a short animation, in which fillCurrent follows
 * fillTarget after a delay.
 */
#include "interface/hud/UnitBars.h"

#include "engine/content/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"

namespace ossmark {
namespace {

void ShowUnlessEmpty(Slider& slider, float fraction) {
    slider.GetObject().SetActive(fraction > 0);
    slider.SetValue(fraction);
}

}  // namespace

void UIHealthBar::Describe(Type<UIHealthBar>& type) {
    type.Field("visual", &UIHealthBar::visual)
        .Field("hpBar", &UIHealthBar::hpBar)
        .Field("hpRestore", &UIHealthBar::hpRestore)
        .Field("hpDamage", &UIHealthBar::hpDamage)
        .Field("hpText", &UIHealthBar::hpText)
        .Field("fillDelay", &UIHealthBar::fillDelay)
        .Field("fillSpeed", &UIHealthBar::fillSpeed)
        .Field("isVisibleFull", &UIHealthBar::isVisibleFull);
}

void UIHealthBar::Watch(const SceneObject* unit) {
    // A unit must have Health, whereas the shield and buff bars below accept one that lacks their
    // component.
    health = unit ? &unit->Require<Health>() : nullptr;
    healthChanged.Reset();
    if (health) healthChanged = health->OnHPChanged.Subscribe([this](float points) { OnHealthChanged(points); });
    Reinitialize();
}

void UIHealthBar::Reinitialize() {
    // OnEnable also comes here, possibly before there is a unit.
    if (!health) return;
    fillCurrent = 1;
    OnHealthChanged(health->GetHP());
    lastChangeTime = fillDelay + fillSpeed;
}

void UIHealthBar::OnHealthChanged(float points) {
    // Hidden at zero, and at full health too unless isVisibleFull is set.
    visual->SetActive(points > 0 && (points != health->GetMaxHP() || isVisibleFull));
    lastChangeTime = 0;
    fillTarget = points / health->GetMaxHP();
    DrawFills();
    if (hpText) hpText->SetText(fmt::format("{:g}", points));
}

void UIHealthBar::OnFrame(float seconds) {
    if (lastChangeTime >= fillDelay + fillSpeed) return;
    lastChangeTime += seconds;
    // With the default times the factor is 0 for the first 0.3 seconds, 0.5 at 0.55 and 1 from 0.8
    // on. Each frame starts from the last result, so the trail closes in faster than a straight
    // line would.
    fillCurrent = std::lerp(fillCurrent, fillTarget, Clamp01((lastChangeTime - fillDelay) / fillSpeed));
    DrawFills();
}

void UIHealthBar::DrawFills() {
    // After a hit from 0.8 to 0.5, the main bar shows 0.5 and the damage trail 0.8. After healing
    // from 0.5 to 0.8, the main bar stays at 0.5 while the restore bar shows 0.8. Once both values
    // meet, neither trail is drawn.
    hpBar->fill = std::min(fillCurrent, fillTarget);
    hpDamage->fill = fillTarget < fillCurrent ? fillCurrent : 0;
    hpRestore->fill = fillTarget > fillCurrent ? fillTarget : 0;
}

void UIShieldBar::Describe(Type<UIShieldBar>& type) {
    type.Field("slider", &UIShieldBar::slider);
}

void UIShieldBar::Watch(const SceneObject* unit) {
    Shield* shield = unit ? unit->GetComponent<Shield>() : nullptr;
    // The event's argument is ignored and the progress read afresh, so the same function can also
    // draw the first state below.
    const auto redraw = [this, shield](float = 0) { ShowUnlessEmpty(*slider, shield ? shield->GetProgress() : 0); };
    amountChanged = shield ? shield->AmountChanged.Subscribe(redraw) : Subscription();
    redraw();
}

void UIQuadDamageBar::Describe(Type<UIQuadDamageBar>& type) {
    type.Field("slider", &UIQuadDamageBar::slider);
}

void UIQuadDamageBar::Watch(const SceneObject* unit) {
    buffContainer = unit ? unit->GetComponent<BuffContainer>() : nullptr;
}

void UIQuadDamageBar::OnFrame(float) {
    const auto* buffDamage = buffContainer ? buffContainer->GetActiveBuff<BuffDamageBooster>() : nullptr;
    ShowUnlessEmpty(*slider, buffDamage ? buffDamage->GetProgress() : 0);
}

}  // namespace ossmark
