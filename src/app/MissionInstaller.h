#pragma once

#include "engine/inject/Container.h"

namespace ossmark {

class Conditions;
class PerkManager;
class SpawnManagerWaves;

/// The root of a mission's template. Binds the mission's own objects and loads the car.
class MissionInstaller final : public Component, public IInitializable {
public:
    static void Describe(Type<MissionInstaller>& type);

    void InstallBindings(Container& sceneContainer);
    void Initialize() override;

private:
    Ref<SpawnManagerWaves> spawnManagerWaves;
    Ref<PerkManager> perkManager;
    Ref<Conditions> conditions;
    Container* container = nullptr;
};

}  // namespace ossmark
