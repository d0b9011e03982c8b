/*
 * Turns posted sounds into voices and keeps their OpenAL sources in line with the game. Add marks
 * older voices as stopping where needed and queues the new one; Update then removes ended voices,
 * moves the fades and has Drive create, adjust and start sources. A stopping voice that has a
 * source keeps it until it has faded out or played to its end. The clock moves only in Update, by
 * real seconds.
 */
#include "engine/audio/Mixer.h"

#include "engine/scene/SceneObject.h"

namespace ossmark {
namespace {

constexpr size_t maxEffectVoices = 40;
constexpr float effectFadeSeconds = 0.08f;
constexpr float musicFadeSeconds = 0.6f;
constexpr float hearingDistance = 70;

/// The ground is heard as it is seen: as a screen this many metres in front of the listener.
constexpr float screenDistance = 11;

bool IsMusic(const SoundDescription& sound) {
    return sound.bus == SoundBus::Music;
}

bool IsMusicEnding(const Mixer::Voice& voice) {
    return IsMusic(*voice.sound) && voice.sound->loop == 0 && !voice.stopping;
}

}  // namespace

Mixer::Mixer(std::unique_ptr<AudioDevice> device, Asset<SoundBank> bank)
    : device(std::move(device)), clips(*this->device, std::move(bank)) {}

Mixer::~Mixer() {
    // The sources go first, because the device deletes its buffers in its own destructor and
    // OpenAL keeps any that are in use.
    for (const Voice& voice : voices) {
        if (voice.source) device->DestroySource(*voice.source);
    }
}

VoiceId Mixer::Add(const SoundDescription& sound, std::optional<Vec3> position, Ref<SceneObject> object) {
    if (sound.loop == 0) {
        const auto [last, first] = lastPlayed.try_emplace(sound.name, now);
        // A play refused here leaves the stored time alone: with an interval of 0.04 s and plays
        // at 0, 0.03 and 0.05 s, only the second is dropped.
        if (!first && now - last->second < sound.interval) return {};
        if (!IsMusic(sound) && voices.size() >= maxEffectVoices) return {};
        last->second = now;
    }
    MakeRoomFor(sound);
    voices.push_back({.id = VoiceId{++lastId},
                      .sound = &sound,
                      .position = position,
                      .object = object,
                      .spread = std::exp2(random.Range(-sound.pitchSpread, sound.pitchSpread) / 12),
                      .fade = sound.loop > 0 ? 0.0f : 1.0f});
    return voices.back().id;
}

void Mixer::MakeRoomFor(const SoundDescription& sound) {
    int room = sound.voices;
    // Newest first, so that the oldest are the ones stopped. The new voice takes a place too: with
    // `voices` at 3, room counts 2, 1, 0 and the third newest stops.
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice) {
        if (voice->stopping) continue;
        if (IsMusic(sound)) {
            // A new loop replaces all music, while a one-shot stops only other one-shots and
            // leaves the loop to return after it.
            voice->stopping = IsMusic(*voice->sound) && (sound.loop > 0 || IsMusicEnding(*voice));
        } else {
            voice->stopping = voice->sound == &sound && --room <= 0;
        }
    }
}

// The pointer is good only until the next Add or Update, which may move the voices.
Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice == voices.end() ? nullptr : &*voice;
}

void Mixer::Update(float realSeconds, const Conditions& conditions) {
    now += realSeconds;
    // Ended voices are removed before the fades move, so a fade that reaches 0 is passed to the
    // source one Update before that source is destroyed.
    std::erase_if(voices, [this](const Voice& voice) {
        const bool ended = HasEnded(voice);
        if (ended && voice.source) device->DestroySource(*voice.source);
        return ended;
    });
    for (Voice& voice : voices) {
        if (voice.object && (!voice.source || voice.sound->loop > 0)) voice.position = voice.object->Position();
        const float target = IsAudible(voice, conditions) ? 1 : 0;
        const float fadeSeconds = IsMusic(*voice.sound) ? musicFadeSeconds : effectFadeSeconds;
        const bool starting = !voice.source && voice.sound->loop == 0;
        // A one-shot takes its target level at once, since fading in would blunt its attack.
        voice.fade = starting ? target : MoveTowards(voice.fade, target, realSeconds / fadeSeconds);
        Drive(voice, conditions);
    }
}

bool Mixer::IsAudible(const Voice& voice, const Conditions& conditions) const {
    const SoundDescription& sound = *voice.sound;
    if (voice.stopping || !conditions.busOn[static_cast<size_t>(sound.bus)]) return false;
    // Looping music is silenced under a one-shot but its source plays on, so it comes back further
    // along and not from its start.
    if (IsMusic(sound)) return sound.loop == 0 || std::ranges::none_of(voices, IsMusicEnding);
    if (sound.loop > 0 && conditions.gameStopped) return false;
    return sound.flat || !voice.position || !conditions.listener ||
           distance(*voice.position, *conditions.listener) < hearingDistance;
}

bool Mixer::HasEnded(const Voice& voice) const {
    // A voice without a source may be music still waiting for its clip, so only `stopping` ends
    // it.
    if (!voice.source) return voice.stopping;
    return (voice.stopping && voice.fade == 0) || !device->IsPlaying(*voice.source);
}

void Mixer::Drive(Voice& voice, const Conditions& conditions) {
    const bool starting = !voice.source;
    if (starting) {
        const std::optional<AudioDevice::Buffer> buffer = clips.BufferOf(*voice.sound);
        if (!buffer) return;
        voice.source = device->CreateSource(*buffer, voice.sound->loop > 0);
    }
    std::optional<Vec3> place;
    if (!voice.sound->flat && voice.position && conditions.listener) {
        const Vec3 offset = *voice.position - *conditions.listener;
        // Ground x and z become the screen's x and y, and height is dropped. A sound at the
        // listener's own spot is thus 11 metres ahead, still within the 14 of full level.
        place = Vec3(offset.x, offset.z, screenDistance);
    }
    device->Adjust(*voice.source, voice.sound->volume * voice.gain * voice.fade, voice.pitch * voice.spread, place);
    if (starting) device->Play(*voice.source);
}

}  // namespace ossmark
