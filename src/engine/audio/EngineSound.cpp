/*
 * Plays a motor as two looped voices, posted on enable, stopped on disable and retuned in each
 * late frame. The smoothed revs set one pitch for both loops and divide the volume between them.
 * With the default fields, a steady 3500 rpm brings revs to 0.5, so both loops play at pitch 2 and
 * half volume.
 */
#include "engine/audio/EngineSound.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"

namespace ossmark {

void EngineSound::Describe(Type<EngineSound>& type) {
    type.Field("maxRpmLimit", &EngineSound::maxRpmLimit).Field("masterVolume", &EngineSound::masterVolume);
    type.Field("idleLoop", &EngineSound::idleLoop).Field("loadLoop", &EngineSound::loadLoop);
    type.Field("idlePitch", &EngineSound::idlePitch).Field("maxPitch", &EngineSound::maxPitch);
    type.Field("response", &EngineSound::response);
}

void EngineSound::OnEnable() {
    sound = &GetWorld().Get<SoundEngine>();
    if (idleLoop.sound) idle = sound->Post(*idleLoop.sound, GetObject());
    if (loadLoop.sound) load = sound->Post(*loadLoop.sound, GetObject());
}

void EngineSound::OnDisable() {
    sound->Stop(idle);
    sound->Stop(load);
}

void EngineSound::OnLateFrame(float seconds) {
    // With a positive response the weight stays below 1, so a long frame cannot overshoot: 0.01 s
    // against 0.09 s closes a tenth of the gap.
    revs = Lerp(revs, InverseLerp(0, maxRpmLimit, std::abs(rpm)), seconds / (response + seconds));
    const float pitch = Lerp(idlePitch, maxPitch, revs);
    const float volume = masterVolume / normalVolume;
    sound->Tune(idle, volume * (1 - revs), pitch);
    sound->Tune(load, volume * revs, pitch);
}

}  // namespace ossmark
