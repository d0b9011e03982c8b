/*
 * Builds a location's "Set" into the test's world and probes it with rays and spheres on the
 * Environment layer alone. Props are read from the template and not instantiated, so their places
 * are tested against bare scenery.
 */
#include "app/GameTest.h"
#include "engine/physics/Physics.h"

namespace ossmark {
namespace {

class LocationsTest : public GameTest {
protected:
    /// Builds the location's scenery alone, and gives its template.
    const SceneObject& Build(const std::string& name) {
        const SceneObject& scene = world.GetContent().LoadTemplate("Locations/" + name + ".scene");
        world.Instantiate(*scene.Find("Set"));
        game.Step();
        return scene;
    }

    Physics& physics = world.Get<Physics>();
    const LayerMask environment = world.GetContent().LayerNamed("Environment");
};

class EachLocationTest : public LocationsTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachLocationTest, IsClosedWithAClearMiddleAndPropsThatStandFree) {
    const SceneObject& scene = Build(GetParam());
    // 180 headings, two degrees apart, all measured from the world's origin.
    for (float heading = 0; heading < 360; heading += 2) {
        const Vec3 outwards = Euler(0, heading, 0) * worldForward;
        EXPECT_TRUE(physics.Raycast({0, 8, 0}, outwards, 72, environment)) << "A gap at " << heading;
        EXPECT_FALSE(physics.Raycast({0, 0.3f, 0}, outwards, 12, environment)) << "Something near at " << heading;
        // The ray starts 8 up and reaches 8.1, so it finds ground down to a height of -0.1.
        EXPECT_TRUE(physics.Raycast(outwards * 49.f + worldUp * 8.f, -worldUp, 8.1f, environment)) << "No ground";
    }
    for (const auto& prop : scene.Find("Props")->Children()) {
        const Vec3 spot = prop->Position();
        // The sphere's lowest point is 0.05 above the prop's spot, so level ground under the prop
        // does not count as a hit.
        EXPECT_FALSE(physics.CheckSphere(spot + worldUp * 0.8f, 0.75f, environment)) << spot.x << ", " << spot.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachLocationTest, testing::Values("Scrapyard", "Canyon", "SaltFlats", "Foundry"));

TEST_F(LocationsTest, RampsMeetTheGroundAndTheDecksWithoutAStep) {
    Build("Foundry");
    float last = 0, highest = 0;
    // A sample may differ by 0.08 from the one 0.1 before it, so a steeper slope than 0.8 fails as
    // a step does. The first is compared with height 0.
    for (float x = -48; x < 48; x += 0.1f) {
        const auto hit = physics.Raycast({x, 5, 29}, -worldUp, 6, environment);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, last, 0.08f) << "at " << x;
        last = hit->point.y;
        highest = std::max(highest, last);
    }
    // Without this, a floor that is flat all the way would pass.
    EXPECT_NEAR(highest, 1.5f, 0.05f);
}

}  // namespace
}  // namespace ossmark
