/*
 * Drives cars by simulated stick input and measures the outcome in seconds, metres and degrees.
 * One suite repeats its tests for each car id, a second varies the Rigidbody's vehicle settings on
 * one car, and the last looks at single rules of throttle, auto move and camera. A typical test
 * places the car, holds a set of keys, runs the game until a condition is met and compares the
 * time taken with a tolerance. Since keys stay held until the next Hold, the order of steps
 * matters.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/Input.h"
#include "vehicle/ProvingGround.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/driving/Car.h"
#include "vehicle/driving/DirectionalController.h"
#include "vehicle/driving/Wheel.h"
#include "vehicle/ramming/CarJumpController.h"

namespace ossmark {
namespace {

class EveryCarTest : public testing::WithParamInterface<CARS_CARS::ID>, public ProvingGround {
protected:
    EveryCarTest() : ProvingGround(GetParam()) {}

    // In degrees: 0 is upright, 90 on the side, 180 on the roof.
    [[nodiscard]] float Tilt() const { return Angle(car->Up(), worldUp); }
    [[nodiscard]] bool IsPlaying(std::string_view path) const {
        return car->Find(path)->Require<ParticleSystem>().IsAlive();
    }
};

// The enum name becomes the end of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryCarTest,
                         testing::ValuesIn(EnumValues<CARS_CARS::ID>().begin(), EnumValues<CARS_CARS::ID>().end()),
                         [](const auto& car) { return std::string(EnumName(car.param)); });

TEST_P(EveryCarTest, PullsAwayBrisklyAndStopsWhenTheStickIsLetGo) {
    float metres = 0;
    const Subscription counting = CarEngine::DistancePassed.Subscribe([&](float passed) { metres += passed; });
    game.Run(20);
    // A car left alone must not creep: what the suspension's settling adds in 20 s stays below two
    // centimetres.
    EXPECT_LT(metres, 0.02f);

    Hold("W");
    EXPECT_NEAR(SecondsUntil([&] { return engine->GetSpeed() >= 50; }), 1.9f, 0.45f);
    game.Run(4);
    EXPECT_NEAR(engine->GetSpeedDelta(), 1, 0.03f);
    EXPECT_EQ(engine->Gear(), 4);

    Hold("");
    EXPECT_NEAR(SecondsUntil([&] { return engine->GetSpeed() < 0.5f; }), 0.9f, 0.2f);
    EXPECT_EQ(engine->Gear(), 0);
    EXPECT_NEAR(car->Position().x, 0, 0.1f);
    // The car ran straight north from the origin, so its z is the distance driven and has to match
    // the sum of the reported steps.
    EXPECT_NEAR(metres, car->Position().z, 1);
}

TEST_P(EveryCarTest, TurnsRoundAtAnySpeedWithoutTipping) {
    for (const float runUp : {0.0f, 1.5f, 5.0f}) {
        SCOPED_TRACE(runUp);
        // Each run starts again from rest at the origin; otherwise the speed and place left by the
        // last run would distort the time and the x limit.
        car->SetPositionAndRotation({}, Quat());
        engine->Body().SetVelocity({});
        Hold("W");
        game.Run(runUp);
        Hold("S");
        float lean = 0;
        const float seconds = SecondsUntil([&] {
            // Sampled whenever the condition is polled, so lean ends as the worst tilt of the
            // whole turn and not just the last.
            lean = std::max(lean, Tilt());
            return Angle(car->Forward(), -worldForward) < 10;
        });
        EXPECT_NEAR(seconds, 1.35f, 0.4f);
        EXPECT_LT(lean, 12);
        EXPECT_LT(std::abs(car->Position().x), 22);
        game.Run(0.6f);
        // The car must also travel where it points: a sideways slide would leave the velocity off
        // its new course.
        EXPECT_LT(Angle(engine->Body().Velocity(), -worldForward), 3);
    }
}

TEST_P(EveryCarTest, SkidsInTurnsAndUnderBrakingOnly) {
    int skids = 0;
    const Subscription counting = Wheel::InDrift.Subscribe([&] { ++skids; });
    // Counts only the skids of its own stretch, but the car drives on from the state the previous
    // call left. Reordering the calls below changes what they test.
    const auto skidsWhile = [&](std::string_view keys, float seconds) {
        skids = 0;
        Hold(keys);
        game.Run(seconds);
        return skids;
    };
    EXPECT_EQ(skidsWhile("", 1), 0);
    EXPECT_GT(skidsWhile("W", 2), 20);
    EXPECT_EQ(skidsWhile("W", 2), 0);
    EXPECT_GT(skidsWhile("D", 1.5f), 20);
    EXPECT_GT(skidsWhile("", 0.3f), 20);
    EXPECT_TRUE(car->Find("RearLeft/Marks")->Require<TrailRenderer>().emitting);
}

TEST_P(EveryCarTest, CrashesIntoACornerAndGetsFree) {
    AddBlock({0, 1.5f, 41}, {60, 3, 2});
    // Forms a corner with the wall: this block's left face is at x 1.4, the wall's near face at z
    // 40. Only courses to the south and west lead out, which is what the three escapes try.
    AddBlock({2.4f, 1.5f, 30}, {2, 3, 20});
    int crashes = 0;
    const Subscription counting = engine->OnCarCollide.Subscribe([&] { ++crashes; });
    for (const char* escape : {"S", "A", "SA"}) {
        SCOPED_TRACE(escape);
        car->SetPositionAndRotation({}, Quat());
        engine->Body().SetVelocity({});
        // Without this reset, crashes from the previous round would end the wait below at once.
        crashes = 0;
        Hold("W");
        SecondsUntil([&] { return crashes > 0; });
        EXPECT_TRUE(IsPlaying("CrashFrontLeft"));
        EXPECT_FALSE(IsPlaying("CrashRearLeft"));
        game.Run(2);
        EXPECT_NEAR(car->Position().z, 37.5f, 0.5f);

        const Vec3 stuck = car->Position();
        Hold(escape);
        EXPECT_LT(SecondsUntil([&] { return distance(car->Position(), stuck) > 6; }), 2.5f);
    }
}

TEST_P(EveryCarTest, LandsUprightFromARampTakenWholeOrByHalf) {
    AddBlock({0, 0.3f, 45}, {8, 2, 10}, Euler(-18, 0, 0));
    int landings = 0;
    const Subscription counting = car->Require<CarJumpController>().OnJumpEnd.Subscribe([&] { ++landings; });
    // The ramp reaches from x -4 to 4. At 0 and 2 the car takes it whole; from 3.6 on one side
    // hangs over the edge, so a landing is not demanded there, only an upright car that keeps its
    // speed.
    for (const float offset : {0.0f, 2.0f, 3.6f, 4.0f, -4.4f}) {
        SCOPED_TRACE(offset);
        car->SetPositionAndRotation({offset, 0, 0}, Quat());
        engine->Body().SetVelocity({});
        landings = 0;
        Hold("W");
        // The ramp ends near z 50. Waiting for 54 first keeps the ground before the ramp from
        // counting as the landing.
        SecondsUntil([&] { return car->Position().z > 54; });
        SecondsUntil([&] { return engine->IsGrounded(); });
        if (std::abs(offset) < 3) {
            EXPECT_EQ(landings, 1);
            EXPECT_TRUE(IsPlaying("Landing"));
        }
        game.Run(1);
        EXPECT_LT(Tilt(), 3);
        EXPECT_GT(engine->GetSpeed(), 40);
    }
}

TEST_P(EveryCarTest, GetsOffItsSideAndOffItsRoof) {
    car->SetPositionAndRotation({0, 1.3f, 0}, Euler(0, 0, 88));
    game.Step(2);
    EXPECT_LT(SecondsUntil([&] { return Tilt() < 5; }), 1.5f);

    car->SetPositionAndRotation({0, 1.7f, 0}, Euler(0, 0, 180));
    // Righting from the roof takes a set time: earlier than 1.9 s fails as much as later than 2.1
    // s.
    EXPECT_NEAR(SecondsUntil([&] { return Tilt() < 5; }), 2, 0.1f);
    EXPECT_LT(SecondsUntil([&] { return engine->IsGrounded(); }), 1);
}

TEST_P(EveryCarTest, HopsOffABlockThatHoldsItsWheelsInTheAir) {
    AddBlock({0, 0.5f, 8}, {1.2f, 1, 3});
    car->SetPosition({0, 0.8f, 8});
    game.Run(2);
    // Proves that the car is really stuck; otherwise the time measured below would mean nothing.
    ASSERT_FALSE(engine->IsGrounded());
    Hold("S");
    EXPECT_LT(SecondsUntil([&] { return engine->IsGrounded(); }), 2.5f);
}

TEST_P(EveryCarTest, RespawnsWholeAfterAFall) {
    auto& health = car->Require<Health>();
    EXPECT_EQ(health.GetMaxHP(), game.Resolve<CarsDB>().allCarsStats.at(GetParam()).levelDatas[0].health);
    health.TakeDamage(10);
    // Respawning restores the lost health but takes this shield away, so both are changed
    // beforehand.
    car->Require<Shield>().Recovery(20, false);
    car->SetPositionAndRotation({400, 0, 0}, Euler(0, 90, 0));
    game.Run(3);
    EXPECT_LT(length(car->Position()), 1);
    EXPECT_LT(Angle(car->Forward(), worldForward), 3);
    EXPECT_EQ(health.GetLostHP(), 0);
    EXPECT_EQ(car->Require<Shield>().GetAmount(), 0);
}

TEST_P(EveryCarTest, NeverSticksOrLeavesAShippedLocation) {
    constexpr std::array courses{"W", "WD", "D", "SD", "S", "SA", "A", "WA"};
    Random random(7);
    for (const std::string& address : world.GetContent().List("Locations")) {
        if (!address.ends_with(".scene")) continue;
        SceneObject& scenery = world.Instantiate(*world.GetContent().LoadTemplate(address).Find("Set"));
        car->SetPositionAndRotation({}, Quat());
        for (int leg = 0, legsInPlace = 0; leg < 50; ++leg) {
            const Vec3 start = car->Position();
            // A moving car picks a course at random. A stuck one steps by three through the eight,
            // which share no factor with three, so no course repeats within eight legs: leg 4
            // gives S, leg 5 WA, leg 6 D.
            Hold(courses[(legsInPlace > 0 ? leg * 3 : random.Range(0, 8)) % 8]);
            game.Run(2);
            legsInPlace = distance(start, car->Position()) < 1.5f ? legsInPlace + 1 : 0;
            const Vec3 end = car->Position();
            SCOPED_TRACE(fmt::format("{} at {:.1f}, {:.1f}, {:.1f}", address, end.x, end.y, end.z));
            // Reached after one random leg and seven stepped ones without progress, when the car
            // has tried at least seven different courses.
            ASSERT_LT(legsInPlace, 8);
            ASSERT_LT(std::max(std::abs(end.x), std::abs(end.z)), 54);
        }
        // Removed before the next location is set up, or the two would stand in each other.
        scenery.Destroy();
    }
}

// One row of the table below: settings to override, and whether the car should then still hop off
// a block and right itself.
struct Feel {
    const char* name;

    /// Of the car's Rigidbody.
    const char* vehicle;
    bool hops;
    bool rightsItself;
};

class CarFeelTest : public testing::WithParamInterface<Feel>, public ProvingGround {
protected:
    // Doubled braces come out as single ones, so "uprightSpring: 0" becomes "Rigidbody: {vehicle:
    // {uprightSpring: 0}}".
    CarFeelTest()
        : ProvingGround(CARS_CARS::ID::CAR_MEDIUM_1,
                        fmt::format("Rigidbody: {{vehicle: {{{}}}}}", GetParam().vehicle)) {}
};

TEST_P(CarFeelTest, TheTemplateTunesTheHopAndTheRighting) {
    AddBlock({0, 0.5f, 8}, {1.2f, 1, 3});
    car->SetPosition({0, 0.8f, 8});
    game.Run(2);
    Hold("S");
    // Compares two truth values, so a car that hops when it should not fails as well. In that case
    // the wait has to give up by itself.
    EXPECT_EQ(SecondsUntil([&] { return engine->IsGrounded(); }) < 3, GetParam().hops);

    Hold("");
    car->SetPositionAndRotation({0, 30, -20}, Euler(0, 0, 40));
    game.Run(1);
    // Still high in the air, so any righting seen came from the spring and not from touching the
    // ground.
    ASSERT_GT(car->Position().y, 15);
    EXPECT_EQ(Angle(car->Up(), worldUp) < 5, GetParam().rightsItself);
}

INSTANTIATE_TEST_SUITE_P(Templates, CarFeelTest,
                         testing::Values(Feel{"Shipped", "", true, true},
                                         Feel{"Hopless", "hopUpSpeeds: [0, 0, 0], hopBackSpeed: 0", false, true},
                                         Feel{"Unsprung", "uprightSpring: 0", true, false}),
                         [](const auto& feel) { return std::string(feel.param.name); });

using DrivingTest = ProvingGround;

TEST_F(DrivingTest, TheThrottleFollowsTheStickAndARollBackwardsIsBraked) {
    // The stick's length sets the throttle: 0.3 and 0.4 give 0.5.
    world.Get<Input>().SetControl("Screen/Move", {0.3f, 0.4f});
    game.Step(2);
    EXPECT_FLOAT_EQ(engine->Acceleration(), 0.5f);

    engine->Body().SetVelocity({0, 0, -5});
    game.Step();
    EXPECT_EQ(engine->BreakForce(), 1);
    // The stick leans right, yet the wheels turn left while the car rolls backwards.
    EXPECT_LT(engine->Steer(), 0);
}

TEST_F(DrivingTest, AutoMoveHoldsALockedCourseWithoutTheStick) {
    Hold("W");
    game.Run(1);
    auto& controller = car->Require<DirectionalController>();
    // The car faces north and the course is east, hence full steering. Without auto move, a
    // released stick would brake.
    controller.LockDirection({1, 0});
    controller.SetAutoMove(true);
    Hold("");
    game.Step(2);
    EXPECT_EQ(engine->BreakForce(), 0);
    EXPECT_EQ(engine->Steer(), engine->maxSteer);
}

TEST_F(DrivingTest, TheCameraLeadsTheCarAndSettlesOnIt) {
    const auto& camera = game.Instantiate("Camera/MissionCamera.prefab").Require<CameraController>();
    // Each pair holds the keys and the direction of the lead. Southwards the lead is longer by
    // bottomOffsetMultiplier.
    for (const auto& [keys, lead] :
         {std::pair{"D", Vec3(1, 0, 0)}, {"S", Vec3(0, 0, -1 - camera.bottomOffsetMultiplier)}}) {
        Hold(keys);
        game.Run(6);
        EXPECT_LT(distance(camera.Target(), car->Position() + lead * camera.maxSpeedOffset), 0.6f);
        EXPECT_GT(dot(camera.Current() - car->Position(), lead), 2);
    }
    Hold("");
    game.Run(10);
    EXPECT_LT(distance(camera.GetObject().Position(), car->Position() + camera.cameraOffset), 0.3f);
}

}  // namespace
}  // namespace ossmark
