#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBank.h"

namespace ossmark {

/// A bank's sounds as buffers of a device, each synthesised once.
class ClipCache {
public:
    ClipCache(AudioDevice& device, Asset<SoundBank> bank);

    /// Starts on them all in the background, the effects first.
    void Prepare();

    /// Empty for music that the background has yet to finish. Anything else is made on the spot if need be.
    std::optional<AudioDevice::Buffer> BufferOf(const SoundDescription& sound);

private:
    struct Entry {
        std::once_flag once;
        std::atomic<bool> ready = false;
        Clip clip;
        std::optional<AudioDevice::Buffer> buffer;
    };

    Entry& Synthesized(const SoundDescription& sound);

    AudioDevice& device;
    const Asset<SoundBank> bank;
    std::map<std::string_view, Entry> entries;
    std::jthread background;
};

}  // namespace ossmark
