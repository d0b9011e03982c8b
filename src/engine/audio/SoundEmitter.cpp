/*
 * Links a scene object to the sound engine: enabling can post the event, and disabling ends a loop
 * or takes back a sound that has not begun. The id in `voice` connects these steps, since it is
 * what Stop and OnDisable act on.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/SoundDescription.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"

namespace ossmark {

void SoundEmitter::Describe(Type<SoundEmitter>& type) {
    type.Field("event", &SoundEmitter::event).Field("playOnEnable", &SoundEmitter::playOnEnable);
    type.Operation("Play", &SoundEmitter::Play).Operation("Stop", &SoundEmitter::Stop);
    type.Operation("Post", &SoundEmitter::Post);
}

void SoundEmitter::Play() {
    if (!event.sound) return;
    // A one-shot passes this test even while disabled, and its new id replaces the former one, so
    // overlapping plays ring on independently.
    if (event.sound->loop > 0 && (voice || !IsActiveAndEnabled())) return;
    voice = GetWorld().Get<SoundEngine>().Post(*event.sound, GetObject());
}

void SoundEmitter::Stop() {
    if (voice) GetWorld().Get<SoundEngine>().Stop(*voice);
    voice.reset();
}

void SoundEmitter::Post(const SoundName& other) {
    if (other.sound) GetWorld().Get<SoundEngine>().Post(*other.sound, GetObject());
}

void SoundEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void SoundEmitter::OnDisable() {
    if (!voice) return;
    if (event.sound->loop > 0) {
        Stop();
    } else if (playOnEnable) {
        // An object that is on for a moment only, on its way into a pool, makes no sound.
        GetWorld().Get<SoundEngine>().Withdraw(*voice);
    }
}

void SoundListener::OnEnable() {
    GetWorld().Get<SoundEngine>().listener = &GetObject();
}

}  // namespace ossmark
