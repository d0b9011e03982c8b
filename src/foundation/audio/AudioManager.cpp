/*
 * Holds the sound effects and music switches, posts their state to the sound engine as named
 * events and keeps them in the save. Construct must come first, as the other methods use both
 * pointers unchecked. Read and FirstLaunch end in OnLoaded, which posts both states, so the engine
 * then matches the switches.
 */
#include "foundation/audio/AudioManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/SoundEngine.h"
#include "foundation/save/SaveManager.h"

namespace ossmark {

void AudioManager::Construct(SaveManager& saves, SoundEngine& soundEngine) {
    saveManager = &saves;
    sound = &soundEngine;
    saveManager->RegisterChunk(*this);
}

void AudioManager::SetEnableSFX(bool value) {
    // The exchange stores the new value and returns the old one, so setting the same value again
    // posts nothing and asks for no save.
    if (std::exchange(enableSFX, value) == value) return;
    PostSFXState();
    saveManager->MarkToSave(Chunks::AUDIO, false);
}

void AudioManager::SetEnableMusic(bool value) {
    if (std::exchange(enableMusic, value) == value) return;
    PostMusicState();
    saveManager->MarkToSave(Chunks::AUDIO, false);
}

void AudioManager::Write(SaveObject& writer) const {
    writer["sfx"] = enableSFX;
    writer["music"] = enableMusic;
}

void AudioManager::Read(const SaveObject& reader, int) {
    // A missing key reads as off, although a first launch turns both on.
    enableSFX = reader.value("sfx", false);
    enableMusic = reader.value("music", false);
    OnLoaded();
}

void AudioManager::FirstLaunch() {
    enableSFX = enableMusic = true;
    OnLoaded();
}

void AudioManager::OnLoaded() const {
    PostMusicState();
    PostSFXState();
}

void AudioManager::PostSFXState() const {
    sound->Post(enableSFX ? "SOUND_SETTINGS_sfx_on" : "SOUND_SETTINGS_sfx_off");
}

void AudioManager::PostMusicState() const {
    sound->Post(enableMusic ? "SOUND_SETTINGS_music_on" : "SOUND_SETTINGS_music_off");
}

}  // namespace ossmark
