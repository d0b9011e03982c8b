/*
 * Turns posted events into voices of a Mixer and advances that mixer once per late frame. The Post
 * overloads meet in Start, which announces the event, then either switches a bus or adds a voice.
 * Without a mixer the events are still announced and bus switches and music are still remembered,
 * but the id that comes back is the empty one. The bank is loaded on first need.
 */
#include "engine/audio/SoundEngine.h"

#include "base/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Node.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"

namespace ossmark {

SoundEngine::SoundEngine(World& world) : world(world) {
    // A paused application may get no frames, so its sound is faded out in one go.
    pausing = world.applicationPause.Subscribe([this](bool paused) {
        if (paused && mixer) Mix(1, true);
    });
    if (world.GetHost().IsHeadless()) return;
    if (std::unique_ptr<AudioDevice> device = AudioDevice::OpenSpeakers()) {
        mixer = std::make_unique<Mixer>(std::move(device), Bank());
        mixer->clips.Prepare();
    } else {
        LogWarning("There is no sound device, so the game is silent.");
    }
}

SoundEngine::~SoundEngine() = default;

VoiceId SoundEngine::Post(std::string_view name) {
    return Start(Named(name), std::nullopt, nullptr);
}

VoiceId SoundEngine::Post(std::string_view name, const Vec3& position) {
    return Start(Named(name), position, nullptr);
}

VoiceId SoundEngine::Post(const SoundDescription& sound, SceneObject& object) {
    return Start(sound, object.Position(), &object);
}

void SoundEngine::Stop(VoiceId voice) {
    if (Mixer::Voice* found = mixer ? mixer->Find(voice) : nullptr) found->stopping = true;
}

void SoundEngine::Withdraw(VoiceId voice) {
    // The `|=` keeps a voice that is already stopping in that state, even if it has a source.
    if (Mixer::Voice* found = mixer ? mixer->Find(voice) : nullptr) found->stopping |= !found->source;
}

void SoundEngine::Tune(VoiceId voice, float gain, float pitch) {
    if (Mixer::Voice* found = mixer ? mixer->Find(voice) : nullptr) {
        found->gain = gain;
        found->pitch = pitch;
    }
}

void SoundEngine::StartCapture() {
    mixer.reset();
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
    if (!device) throw std::runtime_error("OpenAL has no loopback device");
    mixer = std::make_unique<Mixer>(std::move(device), Bank());
    capture.emplace();
    // The new mixer knows none of the old voices, so looping music is added again from the
    // remembered description.
    if (music) mixer->Add(*music, std::nullopt, nullptr);
}

std::vector<float> SoundEngine::TakeCapture() {
    // Leaves an empty vector behind, so recording goes on; before StartCapture, `value()` throws.
    return std::exchange(capture.value(), {});
}

void SoundEngine::OnLateFrame(float) {
    if (!mixer) return;
    const float realSeconds = world.GetTime().realDelta;
    Mix(realSeconds, world.IsPaused());
    if (capture) {
        // Rendering follows Mix, so voices posted in this frame are included. A frame of 1/60
        // second asks for 735 sample frames.
        const Samples samples = mixer->device->Render(RoundToInt(realSeconds * sampleRate));
        capture->insert(capture->end(), samples.begin(), samples.end());
    }
}

const SoundDescription& SoundEngine::Named(std::string_view name) {
    // Bank() has to run first, because the next line reads `bank` directly.
    const auto event = Bank()->events.find(name);
    if (event == bank->events.end()) throw ContentError(fmt::format("Sounds: there is no sound event '{}'", name));
    return *event->second;
}

const Asset<SoundBank>& SoundEngine::Bank() {
    if (!bank) bank = SoundBank::Main(world.GetContent());
    return bank;
}

VoiceId SoundEngine::Start(const SoundDescription& sound, std::optional<Vec3> position, SceneObject* object) {
    posted.Raise(sound.name);
    if (sound.turnsBus) {
        busOn[static_cast<size_t>(sound.bus)] = *sound.turnsBus;
        return {};
    }
    // Noted even without a mixer, so that StartCapture can start it later. This is a plain
    // pointer, so the description must outlive that use.
    if (sound.bus == SoundBus::Music && sound.loop > 0) music = &sound;
    return mixer ? mixer->Add(sound, position, object) : VoiceId{};
}

void SoundEngine::Mix(float realSeconds, bool muted) {
    // Muting passes a substitute and leaves `busOn` alone, so the player's switches hold again
    // after a pause. Callers make sure that there is a mixer.
    mixer->Update(realSeconds, {.busOn = muted ? std::array{false, false} : busOn,
                                .gameStopped = world.GetTime().scale == 0,
                                .listener = listener ? std::optional(listener->Position()) : std::nullopt});
}

}  // namespace ossmark
