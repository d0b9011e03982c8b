/*
 * Opens each mission of the visual database in turn and checks that its spawn points, spawner
 * controllers, booster points and condition objects can be reached. Meanwhile it crosses off the
 * enemy ids for which the open mission has a pool. The set of ids outlives the loop, so an enemy
 * has to turn up in just one mission.
 */
#include <set>

#include "app/GameTest.h"
#include "enemies/spawning/EnemyFactory.h"
#include "enemies/spawning/SpawnPosition.h"
#include "enemies/spawning/Spawners.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "objectives/Conditions.h"
#include "playtest/MissionPlay.h"
#include "vehicle/boosters/BoosterSpawnPoint.h"

namespace ossmark {
namespace {

class SeasonTest : public GameTest {
protected:
    template <class T>
    void ExpectAllReachable() {
        for (const T* placed : world.SceneRoot().GetComponentsInChildren<T>()) ExpectReachable(placed->GetObject());
    }

    void ExpectReachable(const SceneObject& place) {
        const Vec3 at = place.Position();
        // The centre is raised by worldUp so that level ground under the place does not count as
        // burying it.
        const bool buried =
            world.Get<Physics>().CheckSphere(at + worldUp, 0.8f, world.GetContent().LayerNamed("Environment"));
        EXPECT_TRUE(!buried && world.Get<Navigation>().IsReachable({}, at))
            << place.FullName() << " at " << at.x << ", " << at.z;
    }
};

TEST_F(SeasonTest, EveryPlaceCanBeReachedAndEveryEnemyIsMet) {
    std::set<std::string_view> unmet;
    // The first enumerator is left out, so no mission has to provide it.
    for (const auto id : EnumValues<ENEMIES_ENEMIES::ID>().subspan(1)) unmet.insert(EnumName(id));

    for (const LevelData& level : game.Resolve<VisualDatabase>().levels) {
        SCOPED_TRACE(EnumName(level.mission));
        OpenMission(game, {.mission = level.mission});
        ExpectAllReachable<BoosterSpawnPoint>();
        ExpectAllReachable<SpawnPoint>();
        ExpectAllReachable<SpawnPointControlPosition>();
        ExpectAllReachable<SpawnerController>();
        for (const auto& spot : game.Resolve<Conditions>().GetObject().Children()) ExpectReachable(*spot);
        std::erase_if(unmet, [&](std::string_view id) {
            return game.Resolve<EnemyFactory>().GetPool({fmt::format("Enemies/{}.prefab", id)});
        });
    }
    // Comparing with an empty set prints the ids that are left over.
    EXPECT_EQ(unmet, decltype(unmet){});
}

}  // namespace
}  // namespace ossmark
