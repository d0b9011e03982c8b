#include "app/StartupInstaller.h"

#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/Preferences.h"
#include "foundation/profile/TutorialSave.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/Database.h"
#include "online/telemetry/TrackingManager.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {

void StartupInstaller::Describe(Type<StartupInstaller>& type) {
    type.Field("saveManagerPrefab", &StartupInstaller::saveManagerPrefab);
}

void StartupInstaller::InstallBindings(Container& container) {
    container.BindInstance(*this);
    container.Bind<Database>();
    container.Bind<CarsDB>();
    BindSave(container);
    container.BindNewObject<TrackingManager>(GetObject());
}

void StartupInstaller::BindSave(Container& container) {
    container.BindTemplate(saveManagerPrefab, GetObject());
    container.Bind<UserProfile>();
    container.Bind<Preferences>();
    container.Bind<Inventory>();
    container.Bind<Garage>();
    container.Bind<Career>();
    container.Bind<TutorialSave>();
}

void StartupInstaller::Initialize() {
    GetWorld().GetHost().SetTargetFrameRate(60);
    GetWorld().GetHost().KeepScreenAwake();
}

}  // namespace ossmark
