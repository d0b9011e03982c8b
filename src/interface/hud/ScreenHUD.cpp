/*
 * Runs the mission screen: it decides when the controls are visible, when input devices are on and
 * when the game may be paused. Control scheme changes, the end of the countdown and the level's
 * state all lead to UpdateControls, which works everything out again from current values. The
 * remaining methods create widgets for other code under the containers set in content.
 */
#include "interface/hud/ScreenHUD.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/profile/Preferences.h"
#include "interface/framework/UIFactory.h"
#include "interface/hud/CountDownText.h"
#include "interface/hud/GoalBoxes.h"
#include "interface/hud/Sticks.h"
#include "interface/hud/UIBarsHolder.h"
#include "interface/hud/UIControlPointPointer.h"
#include "interface/hud/UIPerksMeter.h"
#include "interface/menus/Popups.h"
#include "objectives/LevelStatus.h"

namespace ossmark {

void ScreenHUD::Describe(Type<ScreenHUD>& type) {
    type.Base<UILayerComponent>()
        .Field("winMainUI", &ScreenHUD::winMainUI)
        .Field("winSecondary1UI", &ScreenHUD::winSecondary1UI)
        .Field("winSecondary2UI", &ScreenHUD::winSecondary2UI)
        .Field("pointerPrefab", &ScreenHUD::pointerPrefab)
        .Field("pointerContainer", &ScreenHUD::pointerContainer)
        .Field("perkProgressContainer", &ScreenHUD::perkProgressContainer)
        .Field("perkProgressBar", &ScreenHUD::perkProgressBar)
        .Field("perkAccumulatedCount", &ScreenHUD::perkAccumulatedCount)
        .Field("perkMessageContainer", &ScreenHUD::perkMessageContainer)
        .Field("perkMessageText", &ScreenHUD::perkMessageText)
        .Field("perkMessageIcon", &ScreenHUD::perkMessageIcon)
        .Field("collectPointerPrefab", &ScreenHUD::collectPointerPrefab)
        .Field("killPointerPrefab", &ScreenHUD::killPointerPrefab)
        .Field("aimStickZone", &ScreenHUD::aimStickZone)
        .Field("moveStickZone", &ScreenHUD::moveStickZone)
        .Field("controlls", &ScreenHUD::controlls)
        .Field("countdownOverlay", &ScreenHUD::countdownOverlay)
        .Field("mainHPBarContainer", &ScreenHUD::mainHPBarContainer)
        .Field("secondaryHPBarContainer", &ScreenHUD::secondaryHPBarContainer)
        .Field("secondaryBarsPool", &ScreenHUD::secondaryBarsPool)
        .Operation("Pause", &ScreenHUD::Pause);
}

void ScreenHUD::Construct(Preferences& injectedPreferences, UIFactory& factory, Input& injectedInput) {
    preferences = &injectedPreferences;
    uiFactory = &factory;
    input = &injectedInput;
}

ScreenHUD* ScreenHUD::Find(const UIService& service) {
    // Null when that layer holds no ScreenHUD, so callers have to check.
    return service.GetLayer(UILayers::Screen).GetComponentInChildren<ScreenHUD>();
}

void ScreenHUD::OnEnable() {
    // The overlay is optional; without one the controls are available from the start.
    if (countdownOverlay) ListenWhileEnabled(countdownOverlay->OnDone, &ScreenHUD::UpdateControls);
    ListenWhileEnabled(preferences->OnControlSchemeChanged, &ScreenHUD::UpdateControls);
    ListenWhileEnabled(LevelStatus::OnStateChanged, [this](LevelStatus::State state) {
        // Latched: once the result is reached, a later state does not bring the controls back.
        missionOver |= state == LevelStatus::State::Result;
        UpdateControls();
    });
    // The listeners report changes only, so the present state is applied here.
    UpdateControls();
}

void ScreenHUD::UpdateControls() {
    const ControlScheme scheme = preferences->CurrentScheme();
    // OnDone is raised in the frame where the elapsed time reaches the timer, so IsDone is already
    // true when that event leads here.
    controlls->SetActive(!missionOver && (!countdownOverlay || countdownOverlay->IsDone()));
    // Under any other scheme the aim zone is hidden and takes no touches.
    aimStickZone->GetObject().SetActive(scheme == ControlScheme::Combined || scheme == ControlScheme::Manual);
    moveStickZone->isFloating = !preferences->LockDpad();
}

void ScreenHUD::OnFrame(float) {
    const bool reachable = controlls->IsActiveSelf() && IsOnTop();
    // devicesOn starts empty and so differs from either value, which makes the first frame always
    // set the devices. After that, the call is made only when reachability changes.
    if (std::exchange(devicesOn, reachable) != reachable) input->SetDevicesOn(reachable);
}

void ScreenHUD::OnApplicationFocus(bool focused) {
    // Losing focus can happen at any moment, which is why the conditions are checked inside Pause
    // and not by its callers.
    if (!focused) Pause();
}

void ScreenHUD::Pause() {
    // A time scale of 0 means the game is already stopped, so a second request opens nothing more.
    if (GetTime().scale > 0 && !missionOver && !GetWorld().IsLoadingScene()) uiFactory->Open<PopupPause>();
}

UIControlPointPointer& ScreenHUD::InstantiatePointer() {
    return GetWorld().Instantiate(*pointerPrefab, pointerContainer.Get());
}

UIControlPointPointer& ScreenHUD::InstantiateCollectPointer() {
    return GetWorld().Instantiate(*collectPointerPrefab, pointerContainer.Get());
}

UIControlPointPointer& ScreenHUD::InstantiateKillPointer() {
    return GetWorld().Instantiate(*killPointerPrefab, pointerContainer.Get());
}

UIBarsHolder& ScreenHUD::InstantiateMainHPBar(const UIBarsHolder& source) {
    // Copies the holder it is given, whereas the pointer methods above use prefabs stored on this
    // screen.
    return GetWorld().Instantiate(source, mainHPBarContainer.Get());
}

UIBarsHolder& ScreenHUD::InstantiateSecondaryHPBar(const UIBarsHolder& source) {
    return GetWorld().Instantiate(source, secondaryHPBarContainer.Get());
}

UIBarsHolder* ScreenHUD::SpawnSecondaryHPBar() {
    const SceneObject* spawned = secondaryBarsPool->Spawn(Vec3(0), {1, 0, 0, 0}, secondaryHPBarContainer.Get());
    // Null when the pool spawns nothing or the spawned object has no UIBarsHolder.
    return spawned ? spawned->GetComponent<UIBarsHolder>() : nullptr;
}

void ScreenHUD::DespawnSecondaryHPBar(UIBarsHolder& holder) {
    // Meant for bars from SpawnSecondaryHPBar, since the object goes back to the pool. Without a
    // pool the call does nothing.
    if (secondaryBarsPool) secondaryBarsPool->Despawn(holder.GetObject());
}

}  // namespace ossmark
