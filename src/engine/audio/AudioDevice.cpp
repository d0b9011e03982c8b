/*
 * Wraps one OpenAL device and its context as clip buffers, sources and, for a loopback device,
 * rendered samples. Both Open functions build a Context, which Adopt turns into an AudioDevice, or
 * into null if no context came up. A clip then goes through Upload, CreateSource, Adjust and Play.
 * The al calls act on whichever context is current, and the Context constructor sets that.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace ossmark {
namespace {

/// Metres within which a sound keeps its full level.
constexpr float referenceDistance = 14;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a device, OpenAL and ALSA would print a page of errors before the game's one warning.
void QuietenDrivers() {
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // Looked up at run time, so the program needs no link to ALSA and carries on when the symbol
    // is absent.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

struct AudioDevice::Context {
    Context(ALCdevice* opened, std::vector<int> attributes) : device(opened) {
        // OpenAL reads pairs up to a closing 0, so these go after the loopback format and end the
        // list even when that is empty.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) handle = alcCreateContext(device, attributes.data());
        if (handle) alcMakeContextCurrent(handle);
    }

    ~Context() {
        // A context must not be current when it is destroyed, and a device closes only after its
        // contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (handle) alcDestroyContext(handle);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* handle = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    QuietenDrivers();
    return Adopt(std::make_unique<Context>(alcOpenDevice(nullptr), std::vector<int>()));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    QuietenDrivers();
    const std::vector format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate};
    return Adopt(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::unique_ptr<AudioDevice> AudioDevice::Adopt(std::unique_ptr<Context> context) {
    // On failure the Context dies with this call and closes the device if that did open.
    return std::unique_ptr<AudioDevice>(context->handle ? new AudioDevice(std::move(context)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : context(std::move(context)) {}

AudioDevice::~AudioDevice() {
    // This runs before the context member goes, as it needs a current context. The sources must
    // already be destroyed: OpenAL refuses to delete a buffer that is still attached to one.
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

AudioDevice::Buffer AudioDevice::Upload(const Clip& clip) {
    Buffer& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(std::span(clip.samples).size_bytes()), sampleRate);
    return buffer;
}

AudioDevice::Source AudioDevice::CreateSource(Buffer buffer, bool loops) {
    Source source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loops);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // Under OpenAL's default distance model the level beyond this falls as reference over
    // distance, so 28 metres gives 14 / 28, or half.
    alSourcef(source, AL_REFERENCE_DISTANCE, referenceDistance);
    return source;
}

void AudioDevice::DestroySource(Source source) {
    alDeleteSources(1, &source);
}

void AudioDevice::Play(Source source) {
    alSourcePlay(source);
}

bool AudioDevice::IsPlaying(Source source) const {
    // A failed query leaves this value, so a bad source counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Adjust(Source source, float gain, float pitch, const std::optional<Vec3>& place) {
    const Vec3 position = place.value_or(worldForward);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSource3f(source, AL_POSITION, position.x, position.y, -position.z);  // OpenAL is right-handed.
}

Samples AudioDevice::Render(size_t frames) {
    Samples samples(frames * 2);
    alcRenderSamplesSOFT(context->device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

}  // namespace ossmark
