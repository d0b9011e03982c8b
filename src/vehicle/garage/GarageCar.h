#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ossmark {

class Car;
class CarProvider;
class Container;
class Inventory;
class VisualDatabase;

/// A car's display model, which looks locked until the car is the player's.
class GarageCar final : public Component {
public:
    static void Describe(Type<GarageCar>& type);
    void Construct(Inventory& owned) { inventory = &owned; }

    std::vector<Ref<SceneObject>> lockedCarVisuals;
    std::vector<Ref<SceneObject>> carVisuals;

private:
    void OnCreate() override;
    void UpdateLook() const;

    Inventory* inventory = nullptr;
    Ref<Car> carComponent;
};

/// The garage's stand: holds every car's display model, and shows the selected one.
class GarageCarNode final : public Component {
public:
    void Construct(Container& container, VisualDatabase& visuals, CarProvider& provider);

private:
    void OnCreate() override;

    Container* diContainer = nullptr;
    const VisualDatabase* visualDB = nullptr;
    CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
