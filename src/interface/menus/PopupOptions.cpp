/*
 * Connects toggles to stored settings. Each component first sets its toggles from the current
 * settings and only then listens, so that showing the saved state isn't taken for a choice by the
 * player.
 */
#include "interface/menus/PopupOptions.h"

#include "engine/content/Type.h"
#include "engine/ui/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/profile/Preferences.h"

namespace ossmark {

void PopupOptions::Describe(Type<PopupOptions>& type) {
    type.Base<UILayerComponent>().Field("notificationsOn", &PopupOptions::notificationsOn);
}

void PopupOptions::OnCreate() {
    notificationsOn->SetOn(preferences->AllowNotifications());
    Listen(notificationsOn->onValueChanged, [this](bool on) { preferences->SetAllowNotifications(on); });
}

void SoundSettingsBox::Describe(Type<SoundSettingsBox>& type) {
    type.Field("sfxOn", &SoundSettingsBox::sfxOn)
        .Field("sfxOff", &SoundSettingsBox::sfxOff)
        .Field("musicOn", &SoundSettingsBox::musicOn)
        .Field("musicOff", &SoundSettingsBox::musicOff);
}

void SoundSettingsBox::OnCreate() {
    (audioManager->EnableSFX() ? sfxOn : sfxOff)->SetOn(true);
    (audioManager->EnableMusic() ? musicOn : musicOff)->SetOn(true);
    // Listening to the "on" toggle alone is enough, as the group switches it off when its partner
    // is chosen; that change arrives here as false.
    Listen(sfxOn->onValueChanged, [this](bool on) { audioManager->SetEnableSFX(on); });
    Listen(musicOn->onValueChanged, [this](bool on) { audioManager->SetEnableMusic(on); });
}

}  // namespace ossmark
