/*
 * Keeps bars above units on the screen and decides which units have one. A holder announces each
 * new target through OnTargetChanged, and its widgets follow that event. One creator makes a bar
 * for its unit on the first frame and shows or hides it; the other borrows a bar from the HUD
 * while its unit is hurt, and drops its reference as soon as the holder gets another target.
 */
#include "interface/hud/UIBarsHolder.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "interface/hud/FadeTexts.h"
#include "interface/hud/ScreenHUD.h"
#include "vehicle/damage/Health.h"

namespace ossmark {

void UIBarsHolder::Describe(Type<UIBarsHolder>& type) {
    type.Field("offset", &UIBarsHolder::offset);
}

void UIBarsHolder::OnCreate() {
    numbers = GetObject().GetComponentsInChildren<UIFadeDamageText>(true);
}

void UIBarsHolder::Retarget(SceneObject* unit) {
    target = unit;
    OnTargetChanged.Raise(unit);
    UpdatePosition();
}

void UIBarsHolder::OnLateFrame(float) {
    // A dismissed holder still follows its unit while a number is fading. Without numbers the test
    // holds at once, and the holder is released on this frame.
    if (dismissed && std::ranges::all_of(numbers, &UIFadeDamageText::IsIdle)) return ObjectPool::Release(GetObject());
    UpdatePosition();
}

void UIBarsHolder::UpdatePosition() {
    const Camera* camera = target && target->IsActive() ? Camera::Main(*this) : nullptr;
    // Without an active target or a camera the holder stays where it was.
    if (!camera) return;
    const Vec2 pixel = camera->WorldToScreen(target->DrawnPose().position);
    const Frame around = FrameOf(*GetObject().Parent());
    // On a parent 2160 high, an offset of 40 becomes 80.
    GetObject().Require<Rect>().position = around.ToLocal(pixel) + Vec2(0, offset * around.box.Size().y / 1080);
}

void UnitWidget::OnCreate() {
    parent = GetObject().GetComponentInParent<UIBarsHolder>();
    Listen(parent->OnTargetChanged, &UnitWidget::Watch);
    // The holder may have got its target before this widget began to listen.
    Watch(parent->Target());
}

void UIHPBarCreator::Describe(Type<UIHPBarCreator>& type) {
    type.Field("hpBarRef", &UIHPBarCreator::hpBarRef).Field("isMain", &UIHPBarCreator::isMain);
}

void UIHPBarCreator::OnFirstFrame() {
    ScreenHUD* hud = ScreenHUD::Find(*uiService);
    if (!hud) return;
    hpBarHolder = isMain ? &hud->InstantiateMainHPBar(*hpBarRef) : &hud->InstantiateSecondaryHPBar(*hpBarRef);
    hpBarHolder->Retarget(&GetObject());
}

void UIHPBarCreator::ShowHolder(bool shown) {
    if (hpBarHolder) hpBarHolder->GetObject().SetActive(shown);
}

void UISecondaryHPBarCreator::OnEnable() {
    Health& health = GetObject().Require<Health>();
    ListenWhileEnabled(health.OnHPChanged, [this, &health](float) { OnHealthChanged(health); });
}

void UISecondaryHPBarCreator::OnDisable() {
    if (hpBarHolder && !hpBarHolder->IsDismissed() && HUD) HUD->DespawnSecondaryHPBar(*hpBarHolder);
    LetGo();
}

void UISecondaryHPBarCreator::OnHealthChanged(const Health& health) {
    const bool hurt = !health.IsDead() && health.GetLostHP() >= 1e-3f;
    // A bar that is already held is kept: new damage takes back a dismissal that hasn't finished
    // yet.
    if (hpBarHolder) return hpBarHolder->SetDismissed(!hurt);
    if (!hurt) return;
    if (!HUD) HUD = ScreenHUD::Find(*uiService);
    if (!HUD || !(hpBarHolder = HUD->SpawnSecondaryHPBar())) return;
    // Must come before the subscription below, since it raises the very event that makes this
    // creator let go.
    hpBarHolder->Retarget(&GetObject());

    // The pool takes the bar back once it is dismissed, or for another unit when it has run out.
    retargeted = hpBarHolder->OnTargetChanged.Subscribe([this](const SceneObject*) { LetGo(); });
}

void UISecondaryHPBarCreator::LetGo() {
    hpBarHolder = nullptr;
    retargeted.Reset();
}

}  // namespace ossmark
