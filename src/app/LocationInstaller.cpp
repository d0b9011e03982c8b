/*
 * Prepares a location scene in two phases. InstallBindings fills the scene's container and copies
 * in the career's current mission, whose MissionInstaller adds its bindings to the same container.
 * Initialize then shows the HUD, wakes the mission, creates the enemy pools and starts the
 * tutorial. It works with the pointers that the first phase stored, so it must come second.
 */
#include "app/LocationInstaller.h"

#include "app/MissionInstaller.h"
#include "enemies/attacks/ProjectileEnemyFactory.h"
#include "enemies/spawning/EnemyFactory.h"
#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "interface/framework/UIFactory.h"
#include "objectives/TutorialManager.h"
#include "vehicle/projectiles/ProjectileFactory.h"

namespace ossmark {

void LocationInstaller::Describe(Type<LocationInstaller>& type) {
    type.Field("uiToOpen", &LocationInstaller::uiToOpen);
}

void LocationInstaller::InstallBindings(Container& sceneContainer) {
    // Kept for BindMissionContext and Initialize, which are given no container.
    container = &sceneContainer;
    container->BindInstance(*this);
    container->BindNewObject<EnemyContainer>(GetObject());
    container->Bind<EnemyFactory>();
    container->BindNewObject<ProjectileContainer>(GetObject());
    container->Bind<ProjectileFactory>();
    container->Bind<ProjectileEnemyFactory>();
    BindMissionContext();
}

void LocationInstaller::BindMissionContext() {
    const CAREER_MISSIONS::ID mission = container->Resolve<Career>().GetCurrentSeasonState().currentNodeId;
    const LevelData* level = container->Resolve<VisualDatabase>().FindLevel(mission);
    // A mission without level data or an asset leaves missionInstallerInstance null, and
    // Initialize then skips the mission's steps.
    if (!level || !level->GetMissionAsset()) return;
    const SceneObject& source = GetWorld().GetContent().LoadTemplate(level->GetMissionAsset());
    missionInstallerInstance = &GetWorld().Copy(source, &GetObject()).Require<MissionInstaller>();
    // Called by hand within this object's own InstallBindings, so the mission's services are bound
    // before Initialize resolves anything.
    missionInstallerInstance->InstallBindings(*container);
}

void LocationInstaller::Initialize() {
    // The HUD comes first: the mission's objects look for it when they start.
    if (uiToOpen) container->Resolve<UIFactory>().Create(*uiToOpen)->Show();
    if (missionInstallerInstance) {
        // Injection comes before activation, so that the mission's components have their services
        // by the time they start.
        container->Inject(missionInstallerInstance->GetObject());
        missionInstallerInstance->GetObject().SetActive(true);
    }
    // These two run with or without a mission.
    container->Resolve<EnemyFactory>().CreatePools();
    container->Resolve<TutorialManager>().InitMission();
}

}  // namespace ossmark
