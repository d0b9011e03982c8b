/*
 * Registers the foundation's components, and the catalogue as an asset type, with the registry it
 * is given.
 */
#include "foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/CarAudio.h"
#include "foundation/audio/Countdown.h"
#include "foundation/audio/MusicManager.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/input/InputProvider.h"
#include "foundation/save/SaveManager.h"
#include "foundation/utilities/ParticleEndCallback.h"
#include "foundation/utilities/SceneScripts.h"
#include "foundation/utilities/Utils.h"

namespace ossmark {

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<SaveManager, InputProvider, ParticleEndCallback>();
    // AddCueTypes adds the same four types, so a registry given to both functions receives them
    // twice.
    types.Add<AudioManager, CarAudio, Countdown, MusicManager>();
    types.Add<Utils, ActivateDebugger, GlitchControl, PlayerController, Quit, screen_scrool_001>();
    // The catalogue is registered as an asset, together with its file extension, not as a
    // component.
    types.AddAsset<VisualDatabase>(".catalogue");
}

}  // namespace ossmark
