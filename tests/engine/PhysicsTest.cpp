/*
 * Drops, spins, joins and queries bodies in a small headless world and compares the outcome with
 * values worked out by hand. Yard builds that world from two settings files and a floor whose top
 * lies at y = 0. PhysicsTest inherits it, while the ragdoll test needs a second Yard beside its
 * own. Objects come from text templates through Make, and time passes only while Step runs frames.
 * Sensor components write down the callbacks they get, so that a test can check them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

// Keeps one running log: + for entering a trigger, - for leaving it and ! for a collision,
// followed by the other object's name. A crate that falls through the gate onto the floor reads
// "+Gate-Gate!Floor".
struct Sensor final : Component, ITriggerListener, ICollisionListener {
    void OnTriggerEnter(Collider& other) override { heard += "+" + other.GetObject().name; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.GetObject().name; }
    void OnCollisionEnter(const Collision& collision) override {
        heard += "!" + collision.other.GetObject().name;
        // Counts the first contact too, as hardest would otherwise know only the contacts after
        // it.
        OnCollisionStay(collision);
    }
    void OnCollisionStay(const Collision& collision) override { hardest = std::max(hardest, collision.impulse.y); }

    std::string heard;
    int stays = 0;
    float hardest = 0;
};

struct Yard {
    Yard() {
        // Layers are numbered by their place in this list, so Layer{0} is Default and Layer{2} is
        // Ghost in the tests below.
        ReplaceFile(folder.path / "Layers.yaml", AsBytes("[Default, Ground, Ghost]"));
        ReplaceFile(folder.path / "Physics.yaml", AsBytes("{gravity: 10, passThrough: {Ghost: [Default]}}"));
        AddPhysicsTypes(types);
        types.Add<Sensor>();
        world.emplace(host, types, folder.path);
        physics = &world->AddSystem<Physics>(*world);
        Make("{name: Floor, layer: Ground, components: {BoxCollider: {size: [400, 2, 400], center: [0, -1, 0]}}}");
    }

    SceneObject& Make(const std::string& text, const Vec3& position = {}) {
        return world->Instantiate(world->GetContent().AddTemplate(text), position, Quat());
    }

    void Step(int frames) {
        while (frames-- > 0) world->RunFrame();
    }

    // Members are destroyed from the bottom up, so the world goes before the types, host and
    // folder it was built from. It is optional because the constructor has to write the files and
    // register the types first.
    TemporaryFolder folder;
    HeadlessHost host{folder.path};
    TypeRegistry types;
    std::optional<World> world;
    Physics* physics = nullptr;
};

class PhysicsTest : public testing::Test, protected Yard {
protected:
    // Holds the Default layer alone, so queries with it pass over the floor, which is on Ground.
    const LayerMask things = Layer{0};
    std::vector<Collider*> found;
};

const std::string crate = "{name: Crate, components: {Rigidbody: {mass: 2}, BoxCollider: {}, Sensor: {}}}";

TEST_F(PhysicsTest, AFallingBodyPassesATriggerAndLandsWithItsMomentum) {
    const Sensor& gate =
        Make("{name: Gate, components: {SphereCollider: {isTrigger: true}, Sensor: {}}}", {0, 3, 0}).Require<Sensor>();
    SceneObject& falling = Make(crate, {0, 5.5f, 0});
    Step(120);
    EXPECT_NEAR(falling.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(gate.heard, "+Crate-Crate");
    EXPECT_GT(gate.stays, 5);
    // Compares only the beginning, since a bounce may add further collisions.
    EXPECT_TRUE(falling.Require<Sensor>().heard.starts_with("+Gate-Gate!Floor"));
    // A fall of 5 m at gravity 10 ends at a speed of sqrt(2 * 10 * 5) = 10, so a mass of 2 lands
    // with an impulse of about 20.
    EXPECT_NEAR(falling.Require<Sensor>().hardest, 2 * 10, 2);
}

TEST_F(PhysicsTest, ATorqueSpinsABodyWhereItIs) {
    auto& body = Make("components: {SphereCollider: {radius: 1}, Rigidbody: {mass: 5, useGravity: false}}", {0, 9, 0})
                     .Require<Rigidbody>();
    body.AddTorque({120, 0, 0});
    Step(1);
    // A solid sphere's inertia is 2/5 * 5 * 1² = 2, so the torque gives 120 / 2 = 60 rad/s², which
    // is 1 rad/s after a sixtieth of a second.
    EXPECT_NEAR(body.AngularVelocity().x, 1, 0.45f);
    EXPECT_EQ(body.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, LayersAndPassableBodiesLetThingsThrough) {
    // Two of the obstacles let their crates fall to the floor, one by its layer and one by its
    // passable body. The shelf's top is at y = 1, which leaves the third crate's middle at 1.5.
    Make("{layer: Ghost, components: {BoxCollider: {}}}", {0, 0.5f, 0});
    Make("{components: {BoxCollider: {}, Rigidbody: {isKinematic: true, passable: true}}}", {5, 0.5f, 0});
    SceneObject& shelf = Make("{components: {BoxCollider: {}, Rigidbody: {isKinematic: true}}}", {10, 0.5f, 0});
    const std::array dropped{&Make(crate, {0, 2, 0}), &Make(crate, {5, 2, 0}), &Make(crate, {10, 2, 0})};
    Step(240);
    EXPECT_NEAR(dropped[0]->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(dropped[1]->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(dropped[2]->Position().y, 1.5f, 0.05f);

    // The crate has come to rest by now, and must still notice that its support is gone.
    shelf.Destroy();
    Step(60);
    EXPECT_NEAR(dropped[2]->Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, QueriesFindEveryShapeAtItsSurface) {
    // At scale 2 these shapes reach about 1 m from x = 10 towards the ray, so the same numbers
    // around x = 9 serve them all.
    for (const std::string shape :
         {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {height: 3}",
          "ConvexCollider: {points: [[-0.48, -1, -1], [-0.48, -1, 1], [-0.48, 1, 0], [1, 0, 0]]}"}) {
        SCOPED_TRACE(shape);
        SceneObject& object = Make("{scale: 2, components: {" + shape + "}}", {10, 5, 0});
        // The direction is 3 long, yet the distance has to come out in metres and not in multiples
        // of it.
        const auto hit = physics->Raycast({0, 5, 0}, {3, 0, 0}, 20, things);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 9, 0.03f);
        EXPECT_NEAR(hit->normal.x, -1, 0.01f);
        EXPECT_FALSE(physics->Raycast({0, 5, 0}, worldRight, 8.9f, things));
        // A ray that starts inside a shape does not hit it.
        EXPECT_FALSE(physics->Raycast({10, 5, 0}, worldRight, 20, things));
        EXPECT_NEAR(hit->collider->ClosestPoint({0, 5, 0}).x, 9, 0.03f);

        for (const float reach : {0.9f, 1.1f}) {
            // From x = 8 a reach of 0.9 ends at 8.9, short of the surface, and 1.1 ends at 9.1,
            // inside it. The box is long in z, and the quarter turn about y points that length
            // along x.
            EXPECT_EQ(physics->CheckSphere({8, 5, 0}, reach, things), reach > 1);
            EXPECT_EQ(physics->CheckBox({8, 5, 0}, {0.2f, 0.2f, reach}, Euler(0, 90, 0), things), reach > 1);
            physics->OverlapCapsule({0, 5, 0}, {8, 5, 0}, reach, things, found);
            // The comparison counts as 0 or 1. The vector is reused, so this holds only if the
            // query empties it first.
            EXPECT_EQ(found.size(), reach > 1);
        }
        // Takes the object out of the queries, which also clears the spot for the next shape.
        object.SetActive(false);
        EXPECT_FALSE(physics->CheckSphere({10, 5, 0}, 3, things));
    }
}

TEST_F(PhysicsTest, ASphereCastListsHitsNearestFirstAndLeavesWhatItTouches) {
    // The sphere's front starts at x = 0.5. The box at 3 has its face at 2.5 and is hit after 2 m,
    // the one at 6 after 5 m. The box at 9 would need 8 m, beyond the range of 7, and the one at
    // -0.95 overlaps the sphere from the start and is left out.
    for (const float x : {9.0f, 3.0f, -0.95f, 6.0f}) Make("components: {BoxCollider: {}}", {x, 1, 0});
    std::vector<RaycastHit> hits;
    physics->SphereCastAll({0, 1, 0}, 0.5f, worldRight, 7, things, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 2, 0.01f);
    EXPECT_NEAR(hits[1].point.x, 5.5f, 0.01f);
}

TEST_F(PhysicsTest, QueriesFollowMovesLayersAndPooling) {
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < 50; ++i)
        walkers.push_back(
            &Make("components: {CapsuleCollider: {}, Rigidbody: {isKinematic: true, passable: true}}", {i * 2, 1, 0}));
    Step(1);
    walkers[40]->SetPosition({1, 1, 0});
    walkers[0]->SetActive(false);
    walkers[0]->SetActive(true);
    walkers[1]->layer = Layer{2};
    Step(1);
    physics->OverlapSphere({0, 1, 0}, 4, things, found);
    std::vector<SceneObject*> objects;
    for (const Collider* collider : found) objects.push_back(&collider->GetObject());
    // Walker 1 stands within reach but has left the Default layer. Walker 40 keeps its place in
    // the order although it moved, while walker 0 goes to the end because it was switched off and
    // on.
    EXPECT_EQ(objects, (std::vector{walkers[2], walkers[40], walkers[0]}));
}

TEST_F(PhysicsTest, StaticGeometryFacesOutwards) {
    Make(crate);
    const std::vector<StaticHull> hulls = physics->StaticGeometry(allLayers);
    // The crate has a Rigidbody and does not count as static, so the floor is the one hull.
    ASSERT_EQ(hulls.size(), 1u);
    const auto& [collider, vertices, triangles] = hulls[0];
    ASSERT_EQ(triangles.size(), 36u);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
        // The cross product is the normal that the winding gives, and must point away from the
        // middle. The collider's own center serves as a world position because the floor stands
        // unturned at the origin.
        EXPECT_GT(dot(cross(b - a, c - a), a - collider->center), 0);
    }
}

// Takes the yard as an argument so that the same throw can run in two separate worlds.
Vec3 ThrowRagdolls(Yard& yard) {
    std::vector<SceneObject*> dolls;
    for (int i = 0; i < 8; ++i) {
        dolls.push_back(&yard.Make(R"(
components: {Rigidbody: {mass: 2}, BoxCollider: {}}
children: [{name: Leg, position: [0, -0.5, 0], components: {Rigidbody: {}, Joint: {}, BoxCollider: {size: [0.2, 1, 0.2], center: [0, -0.5, 0]}}}])",
                                   {i * 0.3f, 2 + i * 2, 0}));
        // Only the upper body is pushed, to 6 / 2 = 3 m/s along x, so the joint has to pull the
        // leg along.
        dolls.back()->Require<Rigidbody>().AddForce({6, 0, 3}, ForceMode::Impulse);
    }
    yard.Step(200);
    for (SceneObject* doll : dolls) {
        EXPECT_LT(distance(doll->Find("Leg")->LocalPosition(), Vec3(0, -0.5f, 0)), 0.1f);
        EXPECT_LT(Angle(doll->Find("Leg")->Up(), doll->Up()), 60);
    }
    dolls.front()->Destroy();
    yard.Step(2);
    return dolls.back()->Position();
}

TEST_F(PhysicsTest, RagdollsHoldTogetherAndFallTheSameWayEveryTime) {
    Yard other;
    const Vec3 end = ThrowRagdolls(*this);
    EXPECT_GT(end.x, 3);
    // Compared exactly, without a tolerance. Any difference in the order of the calculations could
    // show here.
    EXPECT_EQ(ThrowRagdolls(other), end);
}

}  // namespace
}  // namespace ossmark
