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

/// Without a device, OpenAL and ALSA would print a page of errors before the game's one warning.
void QuietenDrivers() {
    setenv("ALSOFT_LOGLEVEL", "0", false);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)([](const char*, int, const char*, int, const char*, ...) {});
    }
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    QuietenDrivers();
    return Adopt(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    QuietenDrivers();
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
}

std::unique_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, std::vector<int> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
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
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_REMIX_UNMATCHED_SOFT);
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
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

}  // namespace ossmark
