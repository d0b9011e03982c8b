/*
 * Steps particle effects and trails frame by frame and reads back what they would draw, without
 * looking at pixels. Make builds an object from text, Play wraps an effect in one, Step lets time
 * pass and Drawn collects the draw list of a single drawable. Frames last a sixtieth of a second,
 * so the frame counts stand for times on either side of a life or a duration.
 */
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/RenderFixture.h"

namespace ossmark {
namespace {

class EffectsTest : public RenderFixture {
protected:
    EffectsTest() { AddEffectTypes(types); }

    SceneObject& Make(const std::string& text) { return world->Instantiate(world->GetContent().AddTemplate(text)); }

    ParticleSystem& Play(const std::string& effect) {
        return Make("components: {ParticleSystem: {effect: " + effect + "}}").Require<ParticleSystem>();
    }

    void Step(int frames) {
        while (frames-- > 0) world->RunFrame();
    }

    /// Particles that are lights show their places most plainly.
    static DrawList Drawn(const Drawable& drawable) {
        // A new list for each call, so counts and indices belong to this drawable alone.
        DrawList list;
        drawable.Draw(list);
        return list;
    }
};

TEST_F(EffectsTest, AParticleFliesAsIfItWereSimulated) {
    const ParticleSystem& system = Play(
        "{emitters: [{burst: 1, look: Light, life: 2, direction: [1, 0, 0], spread: 0, speed: 10, gravity: 8, drag: "
        "2}]}");
    Step(60);

    Vec3 position{0}, velocity{10, 0, 0};
    // Sums up the same second in steps of a millisecond, with gravity and a drag of twice the
    // velocity. It ends near (4.32, -2.27, 0), where the particle must be after its 60 frames.
    for (int millisecond = 0; millisecond < 1000; ++millisecond) {
        velocity += (Vec3(0, -8, 0) - 2.0f * velocity) * 0.001f;
        position += velocity * 0.001f;
    }
    EXPECT_LT(distance(Drawn(system).lights.at(0).position, position), 0.05f);
}

TEST_F(EffectsTest, OnlyLocalParticlesFollowTheirObject) {
    ParticleSystem& system = Play("{emitters: [{burst: 1, look: Light}, {burst: 1, look: Light, local: true}]}");
    Step(1);
    system.GetObject().SetPosition({5, 0, 0});
    Step(1);
    EXPECT_EQ(Drawn(system).lights.at(0).position.x, 0);
    EXPECT_EQ(Drawn(system).lights.at(1).position.x, 5);
}

TEST_F(EffectsTest, AnEffectEndsOnceWithinItsDurationAndLeavesTheGamesChanceAlone) {
    // A copy of the generator from before the effect. If the two still agree at the end, the
    // random lives and speeds were not drawn from the world's own.
    Random untouched = world->GetRandom();
    ParticleSystem& system =
        Play("{duration: 0.5, emitters: [{rate: 20, delay: 0.2, life: [0.1, 0.3], speed: [1, 9]}]}");
    int stops = 0;
    const Subscription counting = system.stopped.Subscribe([&] { ++stops; });
    // The duration of 0.5, the delay of 0.2 and the longest life of 0.3 add up to 1.
    EXPECT_FLOAT_EQ(system.Duration(), 1);

    Step(40);
    EXPECT_FALSE(Drawn(system).effectTriangles.empty());
    EXPECT_EQ(stops, 0);
    // Brings the total to 62 frames, just past the effect's one second.
    Step(22);
    EXPECT_FALSE(system.IsAlive());
    Step(10);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(world->GetRandom().Next(), untouched.Next());
}

TEST_F(EffectsTest, ALoopKeepsItsCountUntilItIsStoppedAndThenDiesAway) {
    ParticleSystem& system =
        Play("{loop: true, emitters: [{rate: 100, life: 0.5, look: Light}, {burst: 7, life: 1, look: Light}]}");
    Step(200);
    // A rate of 100 with a life of 0.5 keeps 50 alive, and the burst adds 7. That burst lives for
    // 1 s, so after 200 frames it is there only because the loop renews it.
    EXPECT_NEAR(Drawn(system).lights.size(), 57, 1);

    system.Stop();
    Step(10);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // Makes 70 frames since the stop, longer than the longest life of 1 s.
    Step(60);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(EffectsTest, EmittersThatCouldNeverShowAreRefused) {
    for (const char* emitter : {"{life: 1}", "{rate: 5}", "{burst: 1, life: 0}", "{burst: 1, look: Mesh}"})
        EXPECT_THROW(Play(std::string("{emitters: [") + emitter + "]}"), ContentError) << emitter;
}

TEST_F(EffectsTest, ATrailHasGapsWhereItDidNotEmitOrJumpedAndFadesAway) {
    SceneObject& wheel = Make("components: {TrailRenderer: {flat: true, time: 2}}");
    auto& trail = wheel.Require<TrailRenderer>();
    for (const int z : {0, 1, 2, 3, 4, 5, 6, 50, 51}) {
        // The stretches on both sides of z = 3 are missing, as each needs two emitting ends.
        trail.emitting = z != 3;
        wheel.SetPosition(Vec3(0, 0, z));
        Step(1);
    }

    const std::vector<EffectVertex> corners = Drawn(trail).effectTriangles;
    std::vector<std::pair<float, float>> stretches;
    // A stretch is two triangles, or six corners, of which the first lies at its start and the
    // last at its end.
    for (size_t i = 0; i < corners.size(); i += 6)
        stretches.emplace_back(corners[i].position.z, corners[i + 5].position.z);
    EXPECT_EQ(stretches, (decltype(stretches){{0, 1}, {1, 2}, {4, 5}, {5, 6}, {50, 51}}));

    // Fading can leave nothing only if no new stretches are added. The 125 frames then outlast the
    // trail's 2 s.
    trail.emitting = false;
    Step(125);
    EXPECT_TRUE(Drawn(trail).effectTriangles.empty());
}

TEST_F(EffectsTest, ALingeringTrailOutlastsItsObjectAndIsNotJoinedToTheNextLife) {
    SceneObject& rocket = Make("components: {TrailRenderer: {flat: true, time: 1, lingers: true}}");
    const auto& trail = rocket.Require<TrailRenderer>();
    for (const int start : {0, 3}) {
        rocket.SetActive(true);
        for (const int z : {start, start + 1}) {
            rocket.SetPosition(Vec3(0, 0, z));
            Step(1);
        }
        rocket.SetActive(false);
    }
    Step(30);
    // Two stretches of six corners, 0 to 1 and 3 to 4. A third from 1 to 3 would mean that the two
    // lives were joined.
    EXPECT_EQ(Drawn(trail).effectTriangles.size(), 12u);
    Step(35);
    EXPECT_TRUE(Drawn(trail).effectTriangles.empty());
}

}  // namespace
}  // namespace ossmark
