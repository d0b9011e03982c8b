/*
 * Declares the component that keeps the sound switches, saves them as a chunk and tells the sound
 * engine about them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/save/ISaveable.h"

namespace ossmark {

class SaveManager;
class SoundEngine;

/// The player's two sound switches.
class AudioManager final : public Component, public ISaveable {
public:
    void Construct(SaveManager& saves, SoundEngine& soundEngine);

    [[nodiscard]] bool EnableSFX() const { return enableSFX; }
    [[nodiscard]] bool EnableMusic() const { return enableMusic; }
    void SetEnableSFX(bool value);
    void SetEnableMusic(bool value);

    [[nodiscard]] Chunks Type() const override { return Chunks::AUDIO; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

private:
    void OnLoaded() const;
    void PostSFXState() const;
    void PostMusicState() const;

    // These defaults hold until Read or FirstLaunch sets the switches; they are not posted on
    // their own.
    bool enableSFX = true;
    bool enableMusic = true;
    // Both are borrowed and null until Construct, and must outlive their use here.
    SaveManager* saveManager = nullptr;
    SoundEngine* sound = nullptr;
};

}  // namespace ossmark
