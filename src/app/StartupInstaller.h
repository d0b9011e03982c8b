#pragma once

#include "engine/content/Asset.h"
#include "engine/inject/Installer.h"

namespace ossmark {

class AudioManager;
class FacebookManager;
class FrameRateOverlay;
class InputProvider;
class NotificationsManager;
class SaveManager;
class TrackingManager;
class UIService;
class VisualDatabase;

/// Binds the services that live as long as the process.
class StartupInstaller final : public Installer, public IInitializable {
public:
    static void Describe(Type<StartupInstaller>& type);

    void InstallBindings(Container& container) override;
    void Initialize() override;

    /// The garage has shown the main menu in this run.
    bool isMmShown = false;

private:
    void BindSave(Container& container);

    Ref<SaveManager> saveManagerPrefab;
    Ref<TrackingManager> trackingManagerPrefab;
    Ref<AudioManager> audioMgr;
    Ref<UIService> uiServicePrefab;
    Ref<FrameRateOverlay> fpsCounterPrefab;
    Ref<InputProvider> inputProviderPrefab;
    Asset<VisualDatabase> visualDatabase;
    Ref<NotificationsManager> notificationsManagerPrefab;
    Ref<FacebookManager> facebookManagerPrefab;
};

}  // namespace ossmark
