#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class CarProvider;

/// Where the car starts.
class CarSpawner final : public Component {
public:
    void Construct(CarProvider& provider) { carProvider = &provider; }

private:
    void OnFirstFrame() override;

    CarProvider* carProvider = nullptr;
};

/// Where the car starts, and where it is put back when it falls out of the level.
class Respawner final : public Component {
public:
    static void Describe(Type<Respawner>& type);
    void Construct(CarProvider& provider) { carProvider = &provider; }

    /// With full health and no shield, at the velocity that it had.
    void Respawn();

    /// A height in the world.
    float autoRespawnLevel = -5;
    BoundEvent<> OnRespawned;

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    CarProvider* carProvider = nullptr;
    Ref<SceneObject> targetCar;
};

}  // namespace ossmark
