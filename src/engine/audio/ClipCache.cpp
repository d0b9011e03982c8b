/*
 * Synthesises a bank's sounds once each and uploads them on first use. The thread of Prepare and
 * the callers of BufferOf share the entries, and call_once makes whoever comes second wait for a
 * clip in progress. The thread itself never touches the device; uploads happen in BufferOf.
 */
#include "engine/audio/ClipCache.h"

#include <utility>

namespace ossmark {

ClipCache::ClipCache(AudioDevice& device, Asset<SoundBank> bank) : device(device), bank(std::move(bank)) {
    // Every entry exists before the thread starts, so the map never changes shape and lookups need
    // no lock.
    for (const auto& [name, sound] : this->bank->events) entries[name];
}

void ClipCache::Prepare() {
    background = std::jthread([this](const std::stop_token& stop) {
        for (const SoundBus bus : {SoundBus::Effects, SoundBus::Music}) {
            for (const auto& [name, sound] : bank->events) {
                if (stop.stop_requested()) return;
                if (sound->bus == bus && !sound->layers.empty()) Synthesized(*sound);
            }
        }
    });
}

std::optional<AudioDevice::Buffer> ClipCache::BufferOf(const SoundDescription& sound) {
    if (sound.bus == SoundBus::Music && background.joinable() && !entries.at(sound.name).ready) return std::nullopt;
    Entry& entry = Synthesized(sound);
    // The exchange lets the samples go once the device has them.
    if (!entry.buffer) entry.buffer = device.Upload(std::exchange(entry.clip, {}));
    return entry.buffer;
}

ClipCache::Entry& ClipCache::Synthesized(const SoundDescription& sound) {
    Entry& entry = entries.at(sound.name);
    std::call_once(entry.once, [&] {
        entry.clip = Synthesize(sound);
        entry.ready = true;
    });
    return entry;
}

}  // namespace ossmark
