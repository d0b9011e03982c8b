#include "app/AppTypes.h"

#include "app/GarageInstaller.h"
#include "app/LocationInstaller.h"
#include "app/MissionInstaller.h"
#include "app/StartupInstaller.h"
#include "engine/EngineTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "foundation/boot/LoaderLevel.h"

namespace ossmark {

void AddAppTypes(TypeRegistry& types) {
    types.Add<StartupInstaller, GarageInstaller, LocationInstaller, MissionInstaller, LoaderLevel>();
    AddEngineTypes(types);
    AddFoundationTypes(types);
    AddAudioTypes(types);
}

}  // namespace ossmark
