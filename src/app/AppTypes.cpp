/*
 * Fills one TypeRegistry for the whole program. The installers and LoaderLevel are added here
 * directly, and the rest come from one function per module, all handed the same registry. Game.cpp
 * calls this while it builds the registry that its World is given.
 */
#include "app/AppTypes.h"

#include "app/GarageInstaller.h"
#include "app/LocationInstaller.h"
#include "app/MissionInstaller.h"
#include "app/StartupInstaller.h"
#include "enemies/EnemyTypes.h"
#include "enemies/spawning/SpawningTypes.h"
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/effects/EffectTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/boot/LoaderLevel.h"
#include "interface/InterfaceTypes.h"
#include "meta/MetaTypes.h"
#include "objectives/ObjectiveTypes.h"
#include "online/telemetry/TelemetryTypes.h"
#include "vehicle/CarTypes.h"
#include "vehicle/CombatTypes.h"

namespace ossmark {

// The caller owns the registry: AllTypes starts with an empty one and keeps the filled result
// until the process ends. A new module needs its own call in this list, because nothing here
// discovers types by itself.
void AddAppTypes(TypeRegistry& types) {
    types.Add<StartupInstaller, GarageInstaller, LocationInstaller, MissionInstaller, LoaderLevel>();
    AddEngineTypes(types);
    AddPhysicsTypes(types);
    AddNavigationTypes(types);
    AddAnimationTypes(types);
    AddBehaviourTypes(types);
    AddEnemyTypes(types);
    AddEffectTypes(types);
    AddCombatTypes(types);
    AddSpawningTypes(types);
    AddObjectiveTypes(types);
    AddFoundationTypes(types);
    AddAudioTypes(types);
    AddTelemetryTypes(types);
    AddCarTypes(types);
    AddRenderTypes(types);
    AddUITypes(types);
    AddInterfaceTypes(types);
    AddMetaTypes(types);
}

}  // namespace ossmark
