#include "foundation/audio/CueTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/CarAudio.h"
#include "foundation/audio/Countdown.h"

namespace ossmark {

void AddCueTypes(TypeRegistry& types) {
    types.Add<AudioManager, CarAudio, Countdown>();
}

}  // namespace ossmark
