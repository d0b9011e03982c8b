/*
 * Declares the mission screen, which gates controls and pausing and offers containers to other HUD
 * code. Its public references are filled from content and used directly by the code that shows
 * goals and perks, while pointers and health bars are created through methods that choose the
 * parent.
 */
#pragma once

#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class CountDownText;
class Input;
class ObjectPool;
class Preferences;
class Text;
class UIBarsHolder;
class UIControlPointPointer;
class UIFactory;
class UIImage;
class UIPerksMeter;
class UIStickZone;
class UIWinMainContainer;
class UIWinSecondaryContainer;

/// The screen of a mission: the controls, and the places where goals, perks and units put their widgets.
class ScreenHUD final : public UILayerComponent {
public:
    static void Describe(Type<ScreenHUD>& type);
    // Has to run before OnEnable, which reads the preferences at once.
    void Construct(Preferences& injectedPreferences, UIFactory& factory, Input& injectedInput);

    /// None outside a mission.
    static ScreenHUD* Find(const UIService& service);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }
    [[nodiscard]] LayerMusic Music() const override { return LayerMusic::Action; }

    UIControlPointPointer& InstantiatePointer();
    UIControlPointPointer& InstantiateCollectPointer();
    UIControlPointPointer& InstantiateKillPointer();
    // Makes a new copy under the main container on each call; the pool is not involved.
    UIBarsHolder& InstantiateMainHPBar(const UIBarsHolder& source);
    UIBarsHolder& InstantiateSecondaryHPBar(const UIBarsHolder& source);
    // Takes a bar from secondaryBarsPool and may return null. Give it back with
    // DespawnSecondaryHPBar.
    UIBarsHolder* SpawnSecondaryHPBar();
    void DespawnSecondaryHPBar(UIBarsHolder& holder);

    // Safe to repeat, as it derives everything from the scheme, the countdown and missionOver.
    void UpdateControls();

    /// Opens the pause popup, unless time stands still already or the mission is over or being left.
    void Pause();

    Ref<UIWinMainContainer> winMainUI;
    Ref<UIWinSecondaryContainer> winSecondary1UI;
    Ref<UIWinSecondaryContainer> winSecondary2UI;
    Ref<UIControlPointPointer> pointerPrefab;
    Ref<SceneObject> pointerContainer;
    Ref<SceneObject> perkProgressContainer;
    Ref<UIPerksMeter> perkProgressBar;
    Ref<Text> perkAccumulatedCount;
    Ref<SceneObject> perkMessageContainer;
    Ref<Text> perkMessageText;
    Ref<UIImage> perkMessageIcon;
    Ref<UIControlPointPointer> collectPointerPrefab;
    Ref<UIControlPointPointer> killPointerPrefab;
    Ref<UIStickZone> aimStickZone;
    Ref<UIStickZone> moveStickZone;
    Ref<SceneObject> controlls;
    // Optional; when set, the controls stay hidden until it is done.
    Ref<CountDownText> countdownOverlay;
    Ref<SceneObject> mainHPBarContainer;
    Ref<SceneObject> secondaryHPBarContainer;
    Ref<ObjectPool> secondaryBarsPool;

private:
    void OnEnable() override;
    void OnFrame(float seconds) override;
    void OnApplicationFocus(bool focused) override;

    // Set when the level reaches its result and never cleared here. It hides the controls and
    // blocks Pause.
    bool missionOver = false;
    // The last value sent to the input, empty until the first frame so that the first one is sent
    // whatever it is.
    std::optional<bool> devicesOn;
    Preferences* preferences = nullptr;
    UIFactory* uiFactory = nullptr;
    Input* input = nullptr;
};

}  // namespace ossmark
