#include "app/LocationInstaller.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"

namespace ossmark {

void LocationInstaller::Describe(Type<LocationInstaller>&) {}

void LocationInstaller::InstallBindings(Container& container) {
    container.BindInstance(*this);
}

void LocationInstaller::Initialize() {}

}  // namespace ossmark
