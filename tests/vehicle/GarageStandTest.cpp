/*
 * Checks the garage stand: which car it shows, how a car's model changes on unlocking, and which
 * effect an upgrade plays. The fixture selects a car, then creates the stand and steps once so
 * that it shows that choice.
 */
#include "app/GameTest.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "vehicle/driving/Car.h"
#include "vehicle/garage/CarUpgradeFX.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

class GarageStandTest : public GameTest {
protected:
    static constexpr auto selected = CARS_CARS::ID::CAR_HEAVY_1;

    GarageStandTest() {
        // The selection precedes the stand, which is to come up with this car already on it.
        game.Resolve<Garage>().SetCurrentCarId(selected);
        stand = &game.Instantiate("Garage/Stand.prefab");
        game.Step();
    }

    Cars& cars = game.Resolve<Inventory>().cars;
    SceneObject* stand = nullptr;
};

TEST_F(GarageStandTest, ShowsTheSelectedCarAloneAndUnlocksItInPlace) {
    // With true the hidden cars count as well: three stand there, one of them active.
    EXPECT_EQ(stand->GetComponentsInChildren<Car>(true).size(), 3u);
    const std::vector<Car*> shown = stand->GetComponentsInChildren<Car>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, selected);

    // Held across the unlocking, so the checks prove that this same model switches its parts and
    // is not swapped for another.
    const SceneObject& model = *game.Resolve<CarProvider>().GetCurrentCar();
    EXPECT_TRUE(model.Find("Locked")->IsActive());
    EXPECT_FALSE(model.Find("Unlocked")->IsActive());
    EXPECT_TRUE(cars.UnlockCar(selected));
    EXPECT_FALSE(model.Find("Locked")->IsActive());
    EXPECT_TRUE(model.Find("Unlocked")->IsActive());
}

TEST_F(GarageStandTest, AnUpgradePlaysTheLargeEffectAndASecondOneTheSmall) {
    const auto& effect = stand->Require<CarUpgradeFX>();
    EXPECT_TRUE(cars.UpgradeCar(CARS_CARS::ID::CAR_MEDIUM_1));
    game.Run(2);
    EXPECT_FALSE(effect.IsLargePlaying());

    // The second upgrade comes while the large effect still plays, so it gets the small one. After
    // two quiet seconds the next round must begin with the large one again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(cars.UpgradeCar(selected));
        game.Run(0.3f);
        EXPECT_TRUE(stand->Find("Fountain")->Require<ParticleSystem>().IsAlive());
        EXPECT_FALSE(effect.smallFX->IsAlive());
        EXPECT_TRUE(cars.UpgradeCar(selected));
        EXPECT_TRUE(effect.smallFX->IsAlive());
        game.Run(2);
        EXPECT_FALSE(effect.IsLargePlaying());
    }
}

}  // namespace
}  // namespace ossmark
