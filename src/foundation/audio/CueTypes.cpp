/*
 * Registers the audio components alone, for a registry that does not get them through
 * AddFoundationTypes.
 */
#include "foundation/audio/CueTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/CarAudio.h"
#include "foundation/audio/Countdown.h"
#include "foundation/audio/MusicManager.h"

namespace ossmark {

void AddCueTypes(TypeRegistry& types) {
    types.Add<AudioManager, CarAudio, Countdown, MusicManager>();
}

}  // namespace ossmark
