#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace ossmark {

class Mixer;
class SceneObject;
class World;
struct SoundBank;
struct SoundDescription;

/// One play of a sound. It stays safe to use after the sound has ended; the default is none.
enum class VoiceId : uint32_t {};

/// Plays the named events of content/Sounds. Under a headless host, or without a device, it plays nothing.
class SoundEngine final : public System {
public:
    explicit SoundEngine(World& world);
    ~SoundEngine() override;

    /// An unknown name is a ContentError.
    VoiceId Post(std::string_view name);
    VoiceId Post(std::string_view name, const Vec3& position);
    VoiceId Post(const SoundDescription& sound, SceneObject& object);

    /// Fades the voice out.
    void Stop(VoiceId voice);

    /// Drops the voice unless it has begun to sound, which it does at the end of the frame in which it was posted.
    void Withdraw(VoiceId voice);

    /// Factors on the sound's own volume and pitch.
    void Tune(VoiceId voice, float gain, float pitch);

    /// From now on the frames' sound is recorded instead of played. The music starts over.
    void StartCapture();

    /// What was recorded since the last call, left and right in turn.
    std::vector<float> TakeCapture();

    /// Where sounds are heard from. Without one they are all in the middle.
    Ref<SceneObject> listener;

    /// Every event that is posted, audible or not.
    Event<std::string_view> posted;

private:
    void OnLateFrame(float seconds) override;

    const SoundDescription& Named(std::string_view name);
    const Asset<SoundBank>& Bank();
    VoiceId Start(const SoundDescription& sound, std::optional<Vec3> position, SceneObject* object);
    void Mix(float realSeconds, bool muted);

    World& world;
    Asset<SoundBank> bank;
    std::array<bool, 2> busOn{true, true};
    const SoundDescription* music = nullptr;
    std::unique_ptr<Mixer> mixer;
    std::optional<std::vector<float>> capture;
    Subscription pausing;
};

}  // namespace ossmark
