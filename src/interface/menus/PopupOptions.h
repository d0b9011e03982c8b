/*
 * Settings components that write each change through at once, so there is nothing to confirm or
 * undo on closing.
 */
#pragma once

#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class AudioManager;
class Preferences;
class Toggle;

class PopupOptions final : public UILayerComponent {
public:
    static void Describe(Type<PopupOptions>& type);
    void Construct(Preferences& injected) { preferences = &injected; }
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

private:
    void OnCreate() override;

    Ref<Toggle> notificationsOn;
    // Set by Construct, and already needed in OnCreate.
    Preferences* preferences = nullptr;
};

/// Two pairs of toggles, each pair in a group.
class SoundSettingsBox final : public Component {
public:
    static void Describe(Type<SoundSettingsBox>& type);
    void Construct(AudioManager& injected) { audioManager = &injected; }

private:
    void OnCreate() override;

    // The "off" toggles are set at the start but not listened to.
    Ref<Toggle> sfxOn, sfxOff, musicOn, musicOff;
    AudioManager* audioManager = nullptr;
};

}  // namespace ossmark
