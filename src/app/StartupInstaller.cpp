#include "app/StartupInstaller.h"

#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "online/telemetry/FacebookManager.h"
#include "online/telemetry/OnlineParameters.h"
#include "online/telemetry/TrackingManager.h"

namespace ossmark {

void StartupInstaller::Describe(Type<StartupInstaller>& type) {
    type.Field("trackingManagerPrefab", &StartupInstaller::trackingManagerPrefab);
    type.Field("facebookManagerPrefab", &StartupInstaller::facebookManagerPrefab);
}

void StartupInstaller::InstallBindings(Container& container) {
    container.BindInstance(*this);
    container.Bind<OnlineParameters>();
    container.BindTemplate(trackingManagerPrefab, GetObject());
    container.BindTemplate(facebookManagerPrefab, GetObject());
}

void StartupInstaller::Initialize() {
    GetWorld().GetHost().SetTargetFrameRate(60);
    GetWorld().GetHost().KeepScreenAwake();
}

}  // namespace ossmark
