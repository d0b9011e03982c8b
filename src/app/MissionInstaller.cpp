/*
 * Binds a mission's own objects and then loads the car. LocationInstaller calls InstallBindings on
 * a fresh copy of the mission's template, and Initialize relies on the container pointer that this
 * call stores.
 */
#include "app/MissionInstaller.h"

#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "objectives/Conditions.h"
#include "objectives/LevelStatus.h"
#include "online/telemetry/MissionTracker.h"
#include "vehicle/perks/PerkManager.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void MissionInstaller::Describe(Type<MissionInstaller>& type) {
    type.Field("spawnManagerWaves", &MissionInstaller::spawnManagerWaves)
        .Field("perkManager", &MissionInstaller::perkManager)
        .Field("conditions", &MissionInstaller::conditions);
}

void MissionInstaller::InstallBindings(Container& sceneContainer) {
    container = &sceneContainer;
    container->BindInstance(*this);
    // The template must set spawnManagerWaves, perkManager and conditions, because all three are
    // dereferenced in this method.
    container->BindInstance(*spawnManagerWaves);
    container->BindInstance(*perkManager);
    container->BindNewObject<LevelStatus>(GetObject());
    // The project's, because that is where popups are made.
    container->Parent()->BindInstance(*conditions);
    // Made on the scene's root, unlike LevelStatus, which sits on the mission's own object.
    container->BindNewObject<MissionTracker>(GetWorld().SceneRoot());
}

void MissionInstaller::Initialize() {
    // The car is loaded with the scene's container, which by now holds the mission's bindings.
    container->Resolve<CarProvider>().LoadCar(*container);
}

}  // namespace ossmark
