/*
 * Binds HUD widgets to the current car and drives what they show. The base class subscribes to car
 * changes when it is enabled, and each override of UpdateCurrentCar looks up the component to
 * display among the car's children. The button and the heat bar then poll that component every
 * frame instead of listening to it. The last two components stand apart and register a respawn and
 * a scene reload as named operations.
 */
#include "interface/hud/CarWidgets.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIImage.h"
#include "foundation/profile/Preferences.h"
#include "interface/framework/Widgets.h"
#include "interface/hud/Sticks.h"
#include "vehicle/ramming/Respawner.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/specials/SpecialAttackBase.h"
#include "vehicle/weapons/Heat.h"

namespace ossmark {

void CarWidget::OnEnable() {
    ListenWhileEnabled(CarProvider::OnChanged, &CarWidget::UpdateCurrentCar);
    // The subscription reports later changes only, so a car that is already current has to be
    // fetched here, or the widget would stay unbound until the next change.
    if (const SceneObject* car = carProvider->GetCurrentCar()) UpdateCurrentCar(*car);
}

void SpecialAttackButton::Describe(Type<SpecialAttackButton>& type) {
    type.Base<CarWidget>()
        .Field("progressBar", &SpecialAttackButton::progressBar)
        .Field("rootImage", &SpecialAttackButton::rootImage)
        .Field("aimStick", &SpecialAttackButton::aimStick)
        .Field("stickImage", &SpecialAttackButton::stickImage)
        .Field("stickInactive", &SpecialAttackButton::stickInactive)
        .Field("stickReady", &SpecialAttackButton::stickReady)
        .Field("stickPressed", &SpecialAttackButton::stickPressed)
        .Field("OnBecomeReady", &SpecialAttackButton::OnBecomeReady);
}

void SpecialAttackButton::OnEnable() {
    // The base call makes the car subscription. It may reach UpdateControls before the scheme
    // listener exists, which does no harm because the scheme is read directly there.
    CarWidget::OnEnable();
    ListenWhileEnabled(preferences->OnControlSchemeChanged, &SpecialAttackButton::UpdateControls);
}

void SpecialAttackButton::UpdateCurrentCar(const SceneObject& car) {
    // Empty for a car without a special attack; UpdateControls and OnFrame then return early.
    currentSpecialAttack = car.GetComponentInChildren<SpecialAttackBase>();
    UpdateControls();
}

void SpecialAttackButton::UpdateControls() {
    if (!currentSpecialAttack) return;
    aimStick->SetEnabled(currentSpecialAttack->hasAim && preferences->CurrentScheme() != ControlScheme::AutoFire);
}

void SpecialAttackButton::OnFrame(float) {
    if (!currentSpecialAttack) return;
    progressBar->SetProgress(currentSpecialAttack->FillPercentage());
    // Acting on the change alone raises OnBecomeReady once per charge, not on every frame that the
    // attack stays ready.
    if (currentSpecialAttack->IsReady() != isReady) SwitchReady(!isReady);
    // A pressed stick wins over readiness, so stickPressed also shows while the attack is still
    // charging.
    const Asset<Sprite>& sprite = aimStick->IsPressed() ? stickPressed : isReady ? stickReady : stickInactive;
    if (stickImage->sprite != sprite) stickImage->sprite = sprite;
}

void SpecialAttackButton::SwitchReady(bool ready) {
    isReady = ready;
    progressBar->SetEnabled(!ready);
    rootImage->SetEnabled(ready);
    if (ready) OnBecomeReady.Raise();
}

void TurretHeatUI::Describe(Type<TurretHeatUI>& type) {
    type.Base<CarWidget>().Field("imageRect", &TurretHeatUI::imageRect);
}

void TurretHeatUI::UpdateCurrentCar(const SceneObject& car) {
    currentTurretHeat = car.GetComponentInChildren<Heat>();
}

void TurretHeatUI::OnFrame(float) {
    // The right anchor is the fill: heat 0.4 ends the image at 40% of the width. Without a Heat
    // component it spans the full width.
    imageRect->SetRightAnchor(currentTurretHeat ? Clamp01(currentTurretHeat->heat) : 1);
}

void UIRespawnCar::Describe(Type<UIRespawnCar>& type) {
    type.Operation("Respawn", &UIRespawnCar::Respawn);
}

void UIRespawnCar::Respawn() {
    if (Respawner* respawner = GetWorld().FindComponent<Respawner>()) respawner->Respawn();
}

void UIRestartLevel::Describe(Type<UIRestartLevel>& type) {
    type.Operation("RestartScene", &UIRestartLevel::RestartScene);
}

void UIRestartLevel::RestartScene() {
    GetWorld().LoadScene(GetWorld().SceneAddress());
}

}  // namespace ossmark
