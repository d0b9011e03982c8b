/*
 * Keeps a pool of cars with an index to the current one, and ties the car's visibility to the
 * input subscription. LoadCar and FindCarsOnLevel both empty the pool before they fill it.
 * EnableCar subscribes the input, shows the car and announces it through OnChanged, while
 * DisableCar reverses the first two steps without an event.
 */
#include "vehicle/registry/CarProvider.h"

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/scene/World.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/input/InputProvider.h"
#include "foundation/profile/Garage.h"
#include "vehicle/driving/Car.h"

namespace ossmark {

SceneObject* CarProvider::GetCurrentCar() const {
    // The index itself is not checked against the size, so code that shrinks the pool must reset
    // currentCarIDX as Clear does.
    if (carsPool.empty() || !carsPool[currentCarIDX]) return nullptr;
    return &carsPool[currentCarIDX]->GetObject();
}

void CarProvider::Clear() {
    inputProvider.UnsubscribeActions();
    carsPool.clear();
    currentCarIDX = 0;
}

void CarProvider::AddCar(Car& car) {
    carsPool.emplace_back(&car);
}

void CarProvider::LoadCar(Container& sceneContainer) {
    Clear();
    const CarVisualData* visual = visualDB.FindCar(garageInfo.CurrentCarId());
    // The pool is already empty when this throws, so GetCurrentCar then returns null.
    if (!visual) throw ContentError(fmt::format("The catalogue has no car {}", EnumName(garageInfo.CurrentCarId())));
    SceneObject& car =
        sceneContainer.Instantiate(inputProvider.GetWorld().GetContent().LoadTemplate(visual->gameplayCarRef));
    car.SetActive(false);
    AddCar(car.Require<Car>());
}

void CarProvider::FindCarsOnLevel(std::string_view tag) {
    Clear();
    FillByTag(inputProvider.GetWorld(), carsPool, tag);
    EnableSelectedCar();
}

void CarProvider::FillByTag(World& world, std::vector<Ref<Car>>& cars, std::string_view tag) {
    for (SceneObject* object : world.FindWithTag(tag)) {
        Car* car = object->GetComponent<Car>();
        if (!car) continue;
        cars.emplace_back(car);
        object->SetActive(false);
    }
}

void CarProvider::EnableSelectedCar() {
    DisableCar();
    const auto selected = std::ranges::find_if(
        carsPool, [this](const Ref<Car>& car) { return car && car->id == garageInfo.CurrentCarId(); });
    // If no car has the selected id, the index stays as it was, which is 0 after Clear.
    if (selected != carsPool.end()) currentCarIDX = selected - carsPool.begin();
    EnableCar();
}

void CarProvider::EnableCar() {
    SceneObject* car = GetCurrentCar();
    if (!car) return;
    inputProvider.SubscribeActions();
    car->SetActive(true);
    Changed();
}

void CarProvider::DisableCar() {
    inputProvider.UnsubscribeActions();
    if (SceneObject* car = GetCurrentCar()) car->SetActive(false);
}

void CarProvider::Switch(int step) {
    if (!GetCurrentCar()) return;
    DisableCar();
    // The size is added so that a step of -1 cannot take the unsigned sum below zero: with 3 cars
    // at index 0, (0 + 3 - 1) % 3 = 2.
    currentCarIDX = (currentCarIDX + carsPool.size() + step) % carsPool.size();
    // Done before EnableCar, so that listeners to OnChanged find the new car already selected in
    // the garage.
    garageInfo.SetCurrentCarId(carsPool[currentCarIDX]->id);
    EnableCar();
}

void CarProvider::Changed() const {
    if (SceneObject* car = GetCurrentCar()) OnChanged.Raise(*car);
}

}  // namespace ossmark
