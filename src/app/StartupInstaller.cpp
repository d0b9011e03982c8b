#include "app/StartupInstaller.h"

#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"

namespace ossmark {

void StartupInstaller::Describe(Type<StartupInstaller>&) {}

void StartupInstaller::InstallBindings(Container& container) {
    container.BindInstance(*this);
}

void StartupInstaller::Initialize() {
    GetWorld().GetHost().SetTargetFrameRate(60);
    GetWorld().GetHost().KeepScreenAwake();
}

}  // namespace ossmark
