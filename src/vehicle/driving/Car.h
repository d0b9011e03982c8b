#pragma once

#include "engine/scene/Component.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {

class CarBumpController;
class Health;
class Inventory;
class SpecialAttackBase;
class Turret;

/// The root of a car, driven or on display. It gives the parts that it has the statistics of the car's saved level.
class Car final : public Component {
public:
    static void Describe(Type<Car>& type);
    void Construct(CarsDB& carsDB, Inventory& inventory);

    CARS_CARS::ID id{};
    CarLevelData levelData;
    Ref<Health> health;
    Ref<CarBumpController> bumper;
    Ref<Turret> turret;
    Ref<SpecialAttackBase> specialAttack;

private:
    void OnFirstFrame() override;
};

}  // namespace ossmark
