#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// A motor, from two loops: both rise in pitch with the RPM, and the second takes over from the first.
class EngineSound final : public Component {
public:
    /// The master volume at which the loops play at their own.
    static constexpr float normalVolume = 0.1f;

    static void Describe(Type<EngineSound>& type);

    float rpm = 0;
    float maxRpmLimit = 7000;
    float masterVolume = normalVolume;

    SoundName idleLoop;
    SoundName loadLoop;
    float idlePitch = 1;
    float maxPitch = 3;
    float response = 0.09f;  ///< Seconds in which the sound makes up most of a jump in the RPM.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame(float seconds) override;

    SoundEngine* sound = nullptr;
    VoiceId idle{};
    VoiceId load{};
    float revs = 0;  ///< From 0 to 1.
};

}  // namespace ossmark
