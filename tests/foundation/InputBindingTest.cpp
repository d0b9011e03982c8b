/*
 * Presses a key in a headless game and records which car's component hears the move action, and in
 * which phases. AddCar registers a car with a listener below it, the CarProvider chooses the
 * current car, and Steer sends one press that the recorded phases are compared with.
 */
#include "app/GameTest.h"
#include "engine/content/Type.h"
#include "foundation/input/InputProvider.h"
#include "foundation/profile/Garage.h"
#include "vehicle/driving/Car.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

using enum InputPhase;
using Phases = std::vector<InputPhase>;

struct Steering final : Component, IInputMove {
    void Move(const InputContext& context) override { heard.push_back(context.phase); }
    Phases heard;
};

class InputBindingTest : public GameTest {
protected:
    // The car starts inactive, so it hears nothing until the provider enables it. The listener
    // sits on a child object, not on the car itself.
    Steering& AddCar(const std::string& address) {
        SceneObject& car = game.Instantiate(address);
        car.SetActive(false);
        cars.AddCar(car.Require<Car>());
        return car.AddChild("Steering").AddComponent<Steering>();
    }

    // Key down and key up each get a step of their own, so one call yields Started, Performed and
    // Canceled.
    void Steer() {
        for (const bool down : {true, false}) {
            game.SetKey("W", down);
            game.Step();
        }
    }

    CarProvider& cars = game.Resolve<CarProvider>();
    const Phases wholePress{Started, Performed, Canceled};
};

TEST_F(InputBindingTest, OnlyTheCurrentCarHearsTheActions) {
    const Steering& hornet = AddCar("Cars/HornetGarage.prefab");
    const Steering& proto = AddCar("Cars/ProtoGarage.prefab");
    cars.EnableSelectedCar();
    cars.EnableCar();
    Steer();
    EXPECT_EQ(proto.heard, wholePress);
    EXPECT_TRUE(hornet.heard.empty());

    cars.SwitchNextCar();
    EXPECT_EQ(game.Resolve<Garage>().CurrentCarId(), CARS_CARS::ID::CAR_LIGHT_1);
    Steer();
    // The car switched away from must gain nothing from the second press.
    EXPECT_EQ(proto.heard, wholePress);
    EXPECT_EQ(hornet.heard, wholePress);
}

TEST_F(InputBindingTest, ADisabledActionIsSilentUntilItIsEnabled) {
    const Steering& steering = AddCar("Cars/ProtoGarage.prefab");
    cars.EnableCar();
    auto& input = game.Resolve<InputProvider>();
    input.DisableAction(ActionTypes::Move);
    Steer();
    EXPECT_TRUE(steering.heard.empty());
    input.EnableAction(ActionTypes::Move);
    Steer();
    // Exactly one press is heard, so the one made while the action was disabled is not delivered
    // late.
    EXPECT_EQ(steering.heard, wholePress);
}

TEST_F(InputBindingTest, ACarThatHasEndedIsNoneAndTheNextOneIsBound) {
    AddCar("Cars/ProtoGarage.prefab");
    cars.EnableCar();
    cars.GetCurrentCar()->Destroy();
    // The step lets the destruction take effect before the provider is asked.
    game.Step();
    EXPECT_EQ(cars.GetCurrentCar(), nullptr);
    // A press with no current car must pass without harm.
    Steer();

    cars.Clear();
    const Steering& next = AddCar("Cars/SmasherGarage.prefab");
    cars.EnableCar();
    Steer();
    EXPECT_EQ(next.heard, wholePress);
}

}  // namespace
}  // namespace ossmark
