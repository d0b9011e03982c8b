/*
 * Registers the audio components, and SoundBank as the asset type for the extension ".sounds",
 * with a TypeRegistry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/EngineSound.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {

void AddAudioTypes(TypeRegistry& types) {
    types.Add<EngineSound, SoundEmitter, SoundListener>();
    types.AddAsset<SoundBank>(".sounds");
}

}  // namespace ossmark
