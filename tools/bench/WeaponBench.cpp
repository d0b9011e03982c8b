/*
 * Times the instantiation of a shotgun turret together with the object pools that come with it,
 * once with the prefab's own fields and once with larger ones. The services the turret needs are
 * bound by hand into an otherwise empty scene. Each round then creates one turret on the clock,
 * and counts and destroys everything off it.
 */
#include <benchmark/benchmark.h>

#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "engine/scene/ObjectPool.h"
#include "harness/HeadlessGame.h"
#include "vehicle/projectiles/ProjectileFactory.h"

namespace ossmark {
namespace {

/// Creating a shotgun, which fills its three pools.
void ShotgunPools(benchmark::State& state, const std::string& fields) {
    HeadlessGame game;
    Container& container = game.world.SceneContainer();
    container.BindNewObject<EnemyContainer>(game.world.SceneRoot());
    container.BindNewObject<ProjectileContainer>(game.world.SceneRoot());
    container.Bind<ProjectileFactory>();
    container.Build();
    const SceneObject& pools = game.Resolve<ProjectileContainer>().GetObject();
    const SceneObject& shotgun = game.world.GetContent().AddTemplate(
        "{base: Weapons/Shotgun.prefab, components: {TurretShotgun: " + fields + "}}");

    int objects = 0;
    for ([[maybe_unused]] auto round : state) {
        SceneObject& turret = game.world.Instantiate(shotgun);

        state.PauseTiming();
        // Starts over each round, so the counter shows the objects of one turret and not a sum
        // over 30 rounds.
        objects = 0;
        for (const ObjectPool* pool : pools.GetComponentsInChildren<ObjectPool>()) {
            objects += pool->Total();
            // Pools hang under the ProjectileContainer, not the turret, so they must be destroyed
            // separately for the next round to fill new ones.
            pool->GetObject().Destroy();
        }
        turret.Destroy();
        game.Step();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK_CAPTURE(ShotgunPools, Shipped, "{}")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShotgunPools, Largest, "{bulletsPerShot: 30, minShotSpeed: 0.016, speed: 20, maxFlyDistance: 15}")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ossmark
