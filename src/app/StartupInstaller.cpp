/*
 * Fills a container with the long-lived services that the other installers resolve, and sets up
 * the host. Plain classes are bound by type, while those that come as prefabs are bound as
 * templates together with this object. BindSave groups the save manager with the profile classes.
 * The prefabs are private fields that Describe registers by name.
 */
#include "app/StartupInstaller.h"

#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "engine/ui/FrameRateOverlay.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/input/InputProvider.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/Preferences.h"
#include "foundation/profile/TutorialSave.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/Database.h"
#include "interface/framework/UIFactory.h"
#include "interface/framework/UIService.h"
#include "meta/cheats/CheatManager.h"
#include "meta/gift/TimeGiftManager.h"
#include "meta/notifications/NotificationsManager.h"
#include "meta/tasks/DailyTasksMgr.h"
#include "objectives/TutorialManager.h"
#include "online/telemetry/FacebookManager.h"
#include "online/telemetry/OnlineParameters.h"
#include "online/telemetry/TrackingManager.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {

// The strings are independent of the C++ names: a member can be renamed freely, but its string has
// to go on matching the content that uses it.
void StartupInstaller::Describe(Type<StartupInstaller>& type) {
    type.Field("saveManagerPrefab", &StartupInstaller::saveManagerPrefab)
        .Field("trackingManagerPrefab", &StartupInstaller::trackingManagerPrefab)
        .Field("audioMgr", &StartupInstaller::audioMgr)
        .Field("uiServicePrefab", &StartupInstaller::uiServicePrefab)
        .Field("fpsCounterPrefab", &StartupInstaller::fpsCounterPrefab)
        .Field("inputProviderPrefab", &StartupInstaller::inputProviderPrefab)
        .Field("visualDatabase", &StartupInstaller::visualDatabase)
        .Field("notificationsManagerPrefab", &StartupInstaller::notificationsManagerPrefab)
        .Field("facebookManagerPrefab", &StartupInstaller::facebookManagerPrefab);
}

// Scene installers ask their own container for what is bound here: LocationInstaller gets Career,
// VisualDatabase, UIFactory and TutorialManager that way.
void StartupInstaller::InstallBindings(Container& container) {
    // Lets GarageInstaller resolve this object and read isMmShown, which has to outlast a single
    // garage scene.
    container.BindInstance(*this);
    container.Bind<Database>();
    container.Bind<CarsDB>();
    // The asset is dereferenced at once, so it must be set before the bindings are installed.
    container.BindValue(*visualDatabase);
    BindSave(container);
    container.BindTemplate(audioMgr, GetObject());
    container.BindTemplate(inputProviderPrefab, GetObject());
    container.Bind<CarProvider>();
    container.BindTemplate(uiServicePrefab, GetObject());
    container.Bind<UIFactory>();
    container.Bind<DailyTasksMgr>();
    container.Bind<TimeGiftManager>();
    container.BindTemplate(fpsCounterPrefab, GetObject());
    container.Bind<OnlineParameters>();
    container.BindTemplate(trackingManagerPrefab, GetObject());
    container.BindTemplate(notificationsManagerPrefab, GetObject());
    container.BindTemplate(facebookManagerPrefab, GetObject());
    // Bound in every run, with or without --cheats: nothing in this method looks at the settings.
    container.Bind<CheatManager>();
    // Bound here rather than with a mission, although LocationInstaller calls its InitMission for
    // each location that it initializes.
    container.Bind<TutorialManager>();
}

void StartupInstaller::BindSave(Container& container) {
    // Game::Run looks this manager up after the last frame, to learn whether progress was left
    // unsaved.
    container.BindTemplate(saveManagerPrefab, GetObject());
    container.Bind<UserProfile>();
    container.Bind<Preferences>();
    container.Bind<Inventory>();
    container.Bind<Garage>();
    // The current node of its season state decides which mission LocationInstaller places.
    container.Bind<Career>();
    container.Bind<TutorialSave>();
}

void StartupInstaller::Initialize() {
    // 60 frames a second leaves about 16.7 ms for each.
    GetWorld().GetHost().SetTargetFrameRate(60);
    GetWorld().GetHost().KeepScreenAwake();
}

}  // namespace ossmark
