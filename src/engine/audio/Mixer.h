#pragma once

#include <array>

#include "engine/audio/ClipCache.h"
#include "engine/audio/SoundEngine.h"
#include "engine/math/Random.h"

namespace ossmark {

/// The voices that sound on a device: how many may, where they are and how loud.
class Mixer {
public:
    struct Voice {
        VoiceId id{};
        const SoundDescription* sound = nullptr;
        std::optional<Vec3> position;
        Ref<SceneObject> object;  ///< Followed until the voice starts, and by a loop for as long as it lasts.
        float gain = 1;
        float pitch = 1;

        float spread = 1;  ///< This play's factor on the pitch.
        float fade = 1;
        bool stopping = false;
        std::optional<AudioDevice::Source> source;
    };

    /// What the voices' levels depend on in a frame.
    struct Conditions {
        std::array<bool, 2> busOn;
        bool gameStopped;
        std::optional<Vec3> listener;
    };

    Mixer(std::unique_ptr<AudioDevice> device, Asset<SoundBank> bank);
    ~Mixer();

    /// The voice starts in the next Update. None when the sound played a moment ago, or all voices are taken.
    VoiceId Add(const SoundDescription& sound, std::optional<Vec3> position, Ref<SceneObject> object);

    /// Null once it has ended.
    Voice* Find(VoiceId id);

    void Update(float realSeconds, const Conditions& conditions);

    const std::unique_ptr<AudioDevice> device;
    ClipCache clips;

private:
    void MakeRoomFor(const SoundDescription& sound);
    [[nodiscard]] bool IsAudible(const Voice& voice, const Conditions& conditions) const;
    [[nodiscard]] bool HasEnded(const Voice& voice) const;
    void Drive(Voice& voice, const Conditions& conditions);

    std::vector<Voice> voices;  ///< Oldest first.
    std::map<std::string_view, double> lastPlayed;
    Random random;  ///< Not the world's: a game goes the same way with sound and without.
    double now = 0;
    uint32_t lastId = 0;
};

}  // namespace ossmark
