/*
 * Checks what happens when the car drives into things, and what hits, explosions and debris show.
 * The first three tests place a recording dummy against the car in mid-air and run a single step,
 * so that speed and contact are exact. The next ones drive into real prefabs with the keys held,
 * and the last group uses the proving ground without any ramming. Waits for an event go through
 * SecondsUntil, which gives up after ten seconds, so a bound below ten also catches an event that
 * does not come.
 */
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "vehicle/ProvingGround.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/effects/AutoDestroyable.h"
#include "vehicle/effects/HitEffects.h"
#include "vehicle/effects/VFXManager.h"
#include "vehicle/ramming/BumpableObject.h"
#include "vehicle/ramming/CarBumpController.h"
#include "vehicle/ramming/IBumpable.h"

namespace ossmark {
namespace {

// Answers the car with the fields below and records its pushes. GetObject and IsEnabled name
// Component explicitly, since an unqualified call would call itself without end.
struct Dummy final : Component, IBumpable {
    SceneObject& GetObject() const override { return Component::GetObject(); }
    float GetStopCoefficient() const override { return stop; }
    bool IsIgnoreCarMinSpeed() const override { return stopsDead; }
    void HitObject(const Vec3& force) override { pushes.push_back(force); }
    void OnContinueCollision() override {}
    void OnEndCollision() override {}
    bool IsEnabled() const override { return Component::IsEnabled(); }

    float stop = 0;
    bool stopsDead = false;
    // One entry for each HitObject call, so the size tells how often the car pushed.
    std::vector<Vec3> pushes;
};

class RammingTest : public ProvingGround {
protected:
    /// On a layer that the car's weapons pay no heed to.
    Dummy& MakeDummy() {
        // Kinematic, so that physics leaves it where Ram puts it.
        SceneObject& object = game.InstantiateText(R"(
position: [0, 1, 100]
components: {SphereCollider: {}, Rigidbody: {isKinematic: true, passable: true}, Health: {maxHP: 5000}, DamageReceiver: {}})");
        return object.AddComponent<Dummy>();
    }

    /// One step of the car, which touches the dummy in it.
    void Ram(Dummy& dummy, const Vec3& kmph) {
        // One step far away ends an earlier contact, so that the next touch counts as a new one.
        dummy.GetObject().SetPosition({0, 1, 100});
        game.Step();
        // With the engine off and the car above the ground, driving does not alter the velocity
        // given below. The engine stays off after the call.
        engine->SetEnabled(false);
        car->SetPositionAndRotation({0, 3, 0}, Quat());
        dummy.GetObject().SetPosition({0, 4, 2.9f});
        engine->Body().SetVelocity(kmph / 3.6f);
        game.Step();
    }

    static float Lost(const Dummy& dummy) { return dummy.GetObject().Require<Health>().GetLostHP(); }

    // Initialised after the base class constructor, which has set car by then.
    CarBumpController& bumper = car->Find("Bumper")->Require<CarBumpController>();
};

TEST_F(RammingTest, DamageGrowsWithSpeedAndNeedsAHeadOnHit) {
    struct Case {
        Vec3 kmph;
        float scale;
        bool pushes;
    };
    // At 4 km/h the car pushes but does no damage. In reverse the dummy still gets its one call,
    // with a push of about zero.
    for (const auto& [kmph, scale, pushes] :
         {Case{{0, 0, 57.5f}, 0.505f, true}, {{0, 0, 130}, 1, true}, {{0, 0, 4}, 0, true}, {{0, 0, -20}, 0, false}}) {
        SCOPED_TRACE(kmph.z);
        Dummy& dummy = MakeDummy();
        Ram(dummy, kmph);
        EXPECT_NEAR(Lost(dummy), bumper.BaseDamage * scale, 0.6f);
        ASSERT_EQ(dummy.pushes.size(), 1u);
        // The push is twice the car's speed in metres per second: 57.5 km/h is about 16 m/s, which
        // gives about 31.9.
        EXPECT_NEAR(dummy.pushes[0].z, pushes ? 2 * kmph.z / 3.6f : 0, 0.1f);
        // If it stayed, the next round would put its own dummy in the same place and ram both.
        dummy.GetObject().Destroy();
    }
}

TEST_F(RammingTest, ARepeatedRamPushesAgainButDamagesOnlyAfterTheInterval) {
    int counted = 0;
    const Subscription counting = bumper.OnBumpEnemy.Subscribe([&] { ++counted; });
    Dummy& dummy = MakeDummy();
    Ram(dummy, {0, 0, 60});
    const float first = Lost(dummy);
    // Only two steps after the first ram, so still within the damage interval.
    Ram(dummy, {0, 0, 60});
    EXPECT_EQ(dummy.pushes.size(), 2u);
    EXPECT_EQ(Lost(dummy), first);
    game.Run(0.5f);
    Ram(dummy, {0, 0, 60});
    EXPECT_NEAR(Lost(dummy), 2 * first, 0.1f);
    // Three pushes but two events, as the event goes with the damage and not with the push.
    EXPECT_EQ(counted, 2);
}

TEST_F(RammingTest, TheCarIsSlowedButStoppedOnlyByWhatMayStopIt) {
    Dummy& dummy = MakeDummy();
    // At 60 km/h a coefficient of 0.25 leaves 60 * 0.75 = 45. A coefficient of 1 still leaves 1
    // km/h, unless the object ignores the car's minimum speed.
    for (const auto& [stop, stopsDead, left] : {std::tuple{0.25f, false, 45.0f}, {1, false, 1}, {1, true, 0}}) {
        dummy.stop = stop;
        dummy.stopsDead = stopsDead;
        Ram(dummy, {0, 0, 60});
        EXPECT_NEAR(engine->GetSpeed(), left, 0.05f);
    }
}

TEST_F(RammingTest, PropsFlyAheadOfTheCarWhicheverWayTheyFace) {
    Hold("W");
    game.Run(3);
    for (const char* address : {"Props/Cone.prefab", "Props/Tyre.prefab", "Props/Barrier.prefab"}) {
        SCOPED_TRACE(address);
        SceneObject& prop = game.Instantiate(address, Flat(car->Position()) + Vec3(0.4f, 0, 8), Euler(0, 180, 0));
        auto& body = prop.Require<Rigidbody>();
        body.SetKinematic(true);
        // The ram makes the body dynamic, which marks the moment of the hit.
        SecondsUntil([&] { return !body.IsKinematic(); });
        EXPECT_GT(body.Velocity().z, engine->Body().Velocity().z);
        game.Run(2);
        EXPECT_GT(engine->GetSpeedDelta(), 0.9f);
        prop.Destroy();
    }
}

TEST_F(RammingTest, AKinematicPropSettlesAgainAfterARamEvenIfItIsDisabledMeanwhile) {
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        // Gives the second round the same run-up as the first.
        car->SetPositionAndRotation({}, Quat());
        engine->Body().SetVelocity({});
        SceneObject& cone = game.Instantiate("Props/Cone.prefab", {0, 0, 10});
        auto& body = cone.Require<Rigidbody>();
        body.SetKinematic(true);
        Hold("W");
        SecondsUntil([&] { return !body.IsKinematic(); });
        // Settling must not depend on the component staying enabled once the prop is in motion.
        cone.Require<BumpableObject>().SetEnabled(!disabled);
        Hold("");
        EXPECT_NEAR(SecondsUntil([&] { return body.IsKinematic(); }), 0.7f, 0.2f);
        cone.Destroy();
    }
}

TEST_F(RammingTest, ARammedCrateBurstsIntoPiecesThatVanish) {
    const Ref<SceneObject> crate = &game.Instantiate("Props/Crate.prefab", {0, 0, 40});
    // Taken while the crate still exists, because the lid has to outlive it and is examined after
    // the crate is gone.
    const Ref<SceneObject> lid = crate->Find("Pieces/Lid");
    Hold("W");
    ASSERT_LT(SecondsUntil([&] { return !crate; }), 5);
    EXPECT_GT(lid->Require<Rigidbody>().Velocity().y, 3);
    EXPECT_NEAR(SecondsUntil([&] { return !lid; }), 4, 0.1f);
}

using CarEffectsTest = ProvingGround;

TEST_F(CarEffectsTest, AHitFlashesTheCarAndAllButFireThrowsSparks) {
    const Material& flash = car->Require<HitBlink>().Flash();
    const auto& sparks = car->Find("HitSparks")->Require<ParticleSystem>();
    car->Require<DamageReceiver>().Damage(1, DamageType::FIRE);
    game.Step();
    // The rim drops with the hit and is back at 1 within 0.3 seconds.
    EXPECT_LT(flash.rim, 0.1f);
    EXPECT_FALSE(sparks.IsAlive());
    game.Run(0.3f);
    EXPECT_EQ(flash.rim, 1);
    car->Require<DamageReceiver>().Damage(1, DamageType::CLAW);
    // No step lies in between, so the sparks must start within the call to Damage.
    EXPECT_TRUE(sparks.IsAlive());
}

TEST_F(CarEffectsTest, AnExplosionPlaysWhereItIsAskedForAndReturnsToItsPool) {
    auto& manager = game.Instantiate("Effects/Explosions.prefab").Require<VFXManager>();
    for (const auto type : EnumValues<VFXManager::VFXType>()) {
        const SceneObject& effect = manager.Activate(type, {3, 0, 4});
        game.Step(2);
        EXPECT_TRUE(effect.IsActive());
        EXPECT_EQ(effect.Position(), Vec3(3, 0, 4));
        // The effect is switched off rather than destroyed, so the reference can still be asked
        // after its end.
        EXPECT_LT(SecondsUntil([&] { return !effect.IsActive(); }), 9);
    }
}

TEST_F(CarEffectsTest, DebrisOutOfViewGoesAtOnce) {
    game.Instantiate("Camera/MissionCamera.prefab");
    const Ref<SceneObject> seen = &game.Instantiate("Props/Plank.prefab", {5, 1, 0});
    const Ref<SceneObject> unseen = &game.Instantiate("Props/Plank.prefab", {200, 1, 0});
    // Both get the same two seconds, but the plank out of the camera's view must not wait for
    // them.
    for (const auto& piece : {seen, unseen}) piece->Require<AutoDestroyable>().Destroy(2, true);
    game.Step(2);
    EXPECT_FALSE(unseen);
    EXPECT_NEAR(SecondsUntil([&] { return !seen; }), 2, 0.1f);
}

}  // namespace
}  // namespace ossmark
