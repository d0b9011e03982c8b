#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Ref.h"

namespace ossmark {

class Car;
class Container;
class Garage;
class InputProvider;
class SceneObject;
class VisualDatabase;
class World;

/// The player's cars in the open scene, and which of them is shown or driven.
class CarProvider {
public:
    /// A car was switched on, perhaps the same one again.
    static inline Event<SceneObject&> OnChanged;

    CarProvider(InputProvider& inputProvider, Garage& garageInfo, VisualDatabase& visualDB)
        : inputProvider(inputProvider), garageInfo(garageInfo), visualDB(visualDB) {}

    /// None before a car is loaded, and after it has ended with its scene.
    [[nodiscard]] SceneObject* GetCurrentCar() const;

    void Clear();
    void AddCar(Car& car);

    /// Registers the selected car alone, switched off; its spawn point enables it.
    void LoadCar(Container& sceneContainer);

    /// Registers the cars that the scene holds already, and enables the selected one.
    void FindCarsOnLevel(std::string_view tag);
    static void FillByTag(World& world, std::vector<Ref<Car>>& cars, std::string_view tag);

    void EnableSelectedCar();
    void EnableCar();
    void DisableCar();

    /// Both also select the new car in the garage.
    void SwitchNextCar() { Switch(1); }
    void SwitchPrevCar() { Switch(-1); }

    void Changed() const;

private:
    void Switch(int step);

    InputProvider& inputProvider;
    Garage& garageInfo;
    const VisualDatabase& visualDB;
    std::vector<Ref<Car>> carsPool;
    size_t currentCarIDX = 0;
};

}  // namespace ossmark
