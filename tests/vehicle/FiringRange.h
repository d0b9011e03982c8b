/*
 * Provides the ground, the car, the enemies and the hit record that combat tests share. The
 * constructor binds the factories and lays the floor; a test then calls Park before anything that
 * uses the car, adds enemies and lets time run. A static event feeds hits from every receiver in
 * the world, so tests pick out theirs with CountHits.
 */
#pragma once

#include <fmt/format.h>

#include "app/GameTest.h"
#include "enemies/spawning/EnemyFactory.h"
#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "foundation/profile/Garage.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/driving/Car.h"
#include "vehicle/projectiles/ProjectileFactory.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

/// A flat plain with a mission's factories, on which a shipped car meets enemies.
class FiringRange : public GameTest {
protected:
    using CarId = CARS_CARS::ID;

    // The target serves CountHits as an address to compare and is not read through, so hits on
    // objects destroyed since can still be counted.
    struct Hit {
        const SceneObject* target;
        float damage;
        DamageType type;
    };

    FiringRange() {
        Container& container = world.SceneContainer();
        container.BindNewObject<EnemyContainer>(world.SceneRoot());
        container.BindNewObject<ProjectileContainer>(world.SceneRoot());
        container.Bind<EnemyFactory>();
        container.Bind<ProjectileFactory>();
        container.Build();
        // Centred at -1 and 2 high, so its top lies at height 0; it reaches 200 to each side.
        AddWall({0, -1, 0}, {400, 2, 400});
    }

    /// At the origin, facing north.
    void Park(CarId id) {
        // Comes first, because LoadCar is given no id. The half second at the end lets the car
        // settle on its wheels.
        game.Resolve<Garage>().SetCurrentCarId(id);
        auto& cars = game.Resolve<CarProvider>();
        cars.LoadCar(world.SceneContainer());
        cars.EnableCar();
        car = cars.GetCurrentCar();
        game.Run(0.5f);
    }

    void AddWall(const Vec3& center, const Vec3& size) {
        game.InstantiateText(fmt::format(
            "{{layer: Environment, position: [{}, {}, {}], components: {{BoxCollider: {{size: [{}, {}, {}]}}}}}}",
            center.x, center.y, center.z, size.x, size.y, size.z));
    }

    /// One that stands still.
    SceneObject& AddEnemy(float x, float z, float health = 10000) {
        // Kinematic, so blows do not push it away, with enough health by default to outlast many
        // hits. The capsule reaches from the ground to 1.4.
        return game.InstantiateText(fmt::format(R"(
            layer: Enemy
            position: [{}, 0, {}]
            components:
              Rigidbody: {{isKinematic: true, passable: true}}
              CapsuleCollider: {{radius: 0.6, height: 1.4, center: [0, 0.7, 0]}}
              Health: {{maxHP: {}}}
              DamageReceiver:
              BuffContainer:
              EnemyController: {{targetHolder: "@/Target"}}
              Destroyable: {{destroyTime: 1000}}
              HidenOutRangeObject:
            children: [{{name: Target, position: [0, 0.8, 0]}}])",
                                                x, z, health));
    }

    /// The shipped one, which hunts the car.
    SceneObject& AddHound(float x, float z) {
        // The exchange returns the old flag and sets it, so the navigation surface is made once,
        // ahead of the first hound.
        if (!std::exchange(hasNavigation, true))
            game.InstantiateText("components: {NavMeshSurface: {size: [90, 12, 90]}}");
        return game.Instantiate("Enemies/E_DOG_01.prefab", {x, 0, z});
    }

    /// Moves an on-screen stick or button.
    void Touch(const std::string& action, Vec2 value) {
        game.Resolve<Input>().SetControl("Screen/" + action, value);
        game.Step();
    }

    // Passing true includes inactive children. The result is dereferenced unchecked: call Park
    // first, and ask only for a type the car has.
    template <class T>
    [[nodiscard]] T& OnCar() const {
        return *car->GetComponentInChildren<T>(true);
    }

    [[nodiscard]] const CarLevelData& Stats() const { return car->Require<Car>().levelData; }

    [[nodiscard]] int CountHits(const SceneObject& target, DamageType type) const {
        return static_cast<int>(
            std::ranges::count_if(hits, [&](const Hit& hit) { return hit.target == &target && hit.type == type; }));
    }

    SceneObject* car = nullptr;
    // Declared before the subscription that fills it, and so destroyed after it.
    std::vector<Hit> hits;

private:
    bool hasNavigation = false;
    Subscription listening =
        DamageReceiver::OnDamage.Subscribe([this](DamageReceiver& receiver, float damage, DamageType type) {
            hits.push_back({&receiver.GetObject(), damage, type});
        });
};

}  // namespace ossmark
