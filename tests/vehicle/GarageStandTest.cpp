#include "app/GameTest.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "vehicle/driving/Car.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

class GarageStandTest : public GameTest {
protected:
    static constexpr auto selected = CARS_CARS::ID::CAR_HEAVY_1;

    GarageStandTest() {
        game.Resolve<Garage>().SetCurrentCarId(selected);
        stand = &game.Instantiate("Garage/Stand.prefab");
        game.Step();
    }

    Cars& cars = game.Resolve<Inventory>().cars;
    SceneObject* stand = nullptr;
};

TEST_F(GarageStandTest, ShowsTheSelectedCarAloneAndUnlocksItInPlace) {
    EXPECT_EQ(stand->GetComponentsInChildren<Car>(true).size(), 3u);
    const std::vector<Car*> shown = stand->GetComponentsInChildren<Car>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, selected);

    const SceneObject& model = *game.Resolve<CarProvider>().GetCurrentCar();
    EXPECT_TRUE(model.Find("Locked")->IsActive());
    EXPECT_FALSE(model.Find("Unlocked")->IsActive());
    cars.UnlockCar(selected);
    EXPECT_FALSE(model.Find("Locked")->IsActive());
    EXPECT_TRUE(model.Find("Unlocked")->IsActive());
}

}  // namespace
}  // namespace ossmark
