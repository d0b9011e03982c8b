#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ossmark {

class Car;
class Inventory;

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

}  // namespace ossmark
