#pragma once

#include <fmt/format.h>

#include "app/GameTest.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "vehicle/driving/Car.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

/// A shipped car without its weapons, parked at the origin of a flat plain and facing north, with the keys bound to it.
/// Further components, or fields of its own, may be given as they are written in a template.
class ProvingGround : public GameTest {
protected:
    explicit ProvingGround(CARS_CARS::ID id = CARS_CARS::ID::CAR_MEDIUM_1, std::string_view components = "") {
        AddBlock({0, -1, 0}, {600, 2, 600});
        car = &game.InstantiateText(fmt::format(R"(
            base: {}
            active: false
            remove: [Turret, Special]
            components: {{Car: {{turret: null, specialAttack: null}}{}{}}})",
                                                game.Resolve<VisualDatabase>().FindCar(id)->gameplayCarRef.address,
                                                components.empty() ? "" : ", ", components));
        game.Resolve<CarProvider>().AddCar(car->Require<Car>());
        game.InstantiateText("components: {Respawner: {}}");
        game.Run(1);
        engine = &car->Require<CarEngine>();
    }

    void AddBlock(const Vec3& center, const Vec3& size, const Quat& rotation = {1, 0, 0, 0}) {
        game.InstantiateText("{layer: Environment, components: {BoxCollider: {}}}")
            .SetLocalPose({center, rotation, size});
    }

    /// Holds these of W, A, S and D, and lets go of the others.
    void Hold(std::string_view keys) {
        for (const char key : {'W', 'A', 'S', 'D'}) game.SetKey({key}, keys.find(key) != keys.npos);
    }

    /// Gives up after ten.
    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = world.GetTime().now;
        while (!condition() && world.GetTime().now - start < 10) game.Step();
        return static_cast<float>(world.GetTime().now - start);
    }

    SceneObject* car = nullptr;
    CarEngine* engine = nullptr;
};

}  // namespace ossmark
