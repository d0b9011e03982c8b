#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class CarProvider;

/// Keeps the costly parts of an enemy switched off while the player's car is far away.
class HidenOutRangeObject final : public Component {
public:
    static void Describe(Type<HidenOutRangeObject>& type);
    void Construct(CarProvider& provider) { carProvider = &provider; }

    /// Does nothing while there is no car.
    void SetInitActivity();
    [[nodiscard]] bool ShouldBeVisible() const;
    void SetActivityForControlled(bool active);
    void UpdateCurrentCar(SceneObject& car);

private:
    void OnEnable() override;
    void OnPhysicsStep(float seconds) override;

    float distanceForActive = 10;
    std::vector<Ref<SceneObject>> controlledObjects;
    std::vector<Ref<Component>> components;

    CarProvider* carProvider = nullptr;
    Ref<SceneObject> playerCar;
    bool lastStatus = true;
};

}  // namespace ossmark
