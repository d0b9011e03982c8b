/*
 * Looks up the statistics for the car's saved level and hands them to its parts. Construct must
 * run before OnFirstFrame, which copies levelData into the parts that are set.
 */
#include "vehicle/driving/Car.h"

#include "engine/content/Type.h"
#include "foundation/profile/Inventory.h"
#include "vehicle/damage/Health.h"
#include "vehicle/ramming/CarBumpController.h"
#include "vehicle/specials/SpecialAttackBase.h"
#include "vehicle/weapons/Turret.h"

namespace ossmark {

void Car::Describe(Type<Car>& type) {
    type.Field("id", &Car::id)
        .Field("health", &Car::health)
        .Field("bumper", &Car::bumper)
        .Field("turret", &Car::turret)
        .Field("specialAttack", &Car::specialAttack);
}

void Car::Construct(CarsDB& carsDB, Inventory& inventory) {
    // An id that is not in the table throws, while an empty level list leaves levelData at its
    // defaults.
    const std::vector<CarLevelData>& levels = carsDB.allCarsStats.at(id).levelDatas;
    if (levels.empty()) return;

    // A save may hold a level that the sheets no longer have.
    levelData = levels[std::clamp(inventory.cars.GetCarLevel(id), 0, static_cast<int>(levels.size()) - 1)];
}

void Car::OnFirstFrame() {
    // Also refills the hit points to the new maximum.
    if (health) health->SetMaxHP(levelData.health);
    if (bumper) bumper->BaseDamage = levelData.bumpDamage;
    if (turret) turret->BaseDamage = levelData.primaryDamage;
    if (specialAttack) specialAttack->SetDamage(levelData.specialDamage);
}

}  // namespace ossmark
