#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Synthesizer.h"
#include "engine/math/Math.h"

namespace ossmark {

/// OpenAL, in the engine's space. One can be open at a time.
class AudioDevice {
public:
    using Buffer = unsigned;
    using Source = unsigned;

    /// Null when the system has no sound device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();

    /// A device that plays only when it is asked to Render.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The buffer lasts as long as the device.
    Buffer Upload(const Clip& clip);

    Source CreateSource(Buffer buffer, bool loops);
    void DestroySource(Source source);
    void Play(Source source);
    [[nodiscard]] bool IsPlaying(Source source) const;

    /// `place` is relative to the listener, who faces along z; without one the sound is in the middle, at full level.
    void Adjust(Source source, float gain, float pitch, const std::optional<Vec3>& place);

    /// The next frames of a loopback device, left and right in turn.
    Samples Render(size_t frames);

private:
    struct Context;

    explicit AudioDevice(std::unique_ptr<Context> context);
    static std::unique_ptr<AudioDevice> Adopt(std::unique_ptr<Context> context);

    std::unique_ptr<Context> context;
    std::vector<Buffer> buffers;
};

}  // namespace ossmark
