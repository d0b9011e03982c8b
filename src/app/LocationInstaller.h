#pragma once

#include "engine/inject/Installer.h"

namespace ossmark {

class MissionInstaller;
class UILayerComponent;

/// Binds a location's factories and places the career's current mission in it.
class LocationInstaller final : public Installer, public IInitializable {
public:
    static void Describe(Type<LocationInstaller>& type);

    void InstallBindings(Container& sceneContainer) override;
    void Initialize() override;

private:
    void BindMissionContext();

    Ref<UILayerComponent> uiToOpen;
    Ref<MissionInstaller> missionInstallerInstance;
    Container* container = nullptr;
};

}  // namespace ossmark
