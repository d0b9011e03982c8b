/*
 * Tests the cars' turrets and special attacks in a running game, from the player's input to the
 * damage that arrives. A test parks a car, places enemies or walls around it, works the touch
 * controls or keys, lets the game run and then looks at the recorded hits or at the projectiles in
 * flight. The parameterised tests put one car of each class through the same control schemes, and
 * the rest cover what is peculiar to one weapon. Several tests clear the hits first, so that only
 * the phase under test is counted. The control scheme is chosen before the car is parked.
 */
#include "foundation/input/InputProvider.h"
#include "foundation/profile/Preferences.h"
#include "vehicle/FiringRange.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/projectiles/ProjectileBullet.h"
#include "vehicle/specials/SpecialAttackFireDash.h"
#include "vehicle/weapons/Heat.h"
#include "vehicle/weapons/TurretMachineGun.h"
#include "vehicle/weapons/TurretShotgun.h"
#include "vehicle/weapons/TurretSpreadRocket.h"

namespace ossmark {
namespace {

class WeaponsTest : public FiringRange {
protected:
    // Projectiles are reused, so those at rest must not appear here: the tests expect an empty
    // list after firing ends, although no component has been removed.
    template <class Projectile = AProjectile>
    [[nodiscard]] std::vector<Projectile*> InFlight() const {
        return world.Root().GetComponentsInChildren<Projectile>();
    }

    // Passes true to take in inactive objects as well. A pooled projectile then counts the same at
    // rest and in flight, and only a newly created one raises the number.
    [[nodiscard]] size_t CountComponents() const {
        return world.Root().GetComponentsInChildren<Component>(true).size();
    }
    void UseScheme(ControlScheme scheme) { game.Resolve<Preferences>().SetCurrentScheme(scheme); }

    // Fills the points directly, so that a test needs no hits to make the special attack ready.
    void Charge() { OnCar<SpecialAttackBase>().SetCurrentPoints(OnCar<SpecialAttackBase>().fillPower); }
    // Holds the button, aims, and lets the button go while the stick is still deflected. Centring
    // the stick first would leave the release without an aim.
    void Launch(Vec2 aim) {
        Touch("SpecialAttack", {1, 0});
        Touch("AimSpecial", aim);
        Touch("SpecialAttack", {0, 0});
        Touch("AimSpecial", {0, 0});
    }
};

// A car and the damage type that its primary weapon must deal.
struct Arsenal {
    CARS_CARS::ID car;
    DamageType damage;
};

class EachWeaponTest : public WeaponsTest, public testing::WithParamInterface<Arsenal> {};

TEST_P(EachWeaponTest, FiresByItselfAtAnEnemyInRangeWithoutCreatingObjects) {
    Park(GetParam().car);
    // Out of range at 25, so nothing may fly before the nearer enemy appears.
    AddEnemy(0, 25);
    game.Run(2);
    EXPECT_TRUE(InFlight().empty());

    const SceneObject& enemy = AddEnemy(-6, -5);
    // Counted after the enemy is added, or its own components would look like objects created by
    // firing.
    const size_t components = CountComponents();
    game.Run(5);
    ASSERT_GE(CountHits(enemy, GetParam().damage), 12);
    EXPECT_EQ(hits.back().damage, Stats().primaryDamage);
    EXPECT_EQ(CountComponents(), components);
}

TEST_P(EachWeaponTest, InTheManualSchemeFiresOnlyWhereTheStickPoints) {
    UseScheme(ControlScheme::Manual);
    Park(GetParam().car);
    const SceneObject& enemy = AddEnemy(8, -1);
    game.Run(2);
    EXPECT_TRUE(hits.empty());

    Touch("Aim", {0.7f, 0});
    game.Run(1);
    // A forward x of 0.99 allows about 8 degrees off due east. The enemy at (8, -1) lies about 7
    // degrees off, so the turret may point straight at it.
    EXPECT_GT(OnCar<Turret>().GetObject().Forward().x, 0.99f);
    EXPECT_GT(CountHits(enemy, GetParam().damage), 0);

    Touch("Aim", {0, 0});
    // Gives the shots already in the air time to end.
    game.Run(2);
    EXPECT_TRUE(InFlight().empty());
}

TEST_P(EachWeaponTest, InTheCombinedSchemeFiresWhileTheButtonIsHeld) {
    UseScheme(ControlScheme::Combined);
    Park(GetParam().car);
    const SceneObject& enemy = AddEnemy(0, 8);
    game.Run(2);
    // The enemy is well in range, so only the button that is not pressed holds the fire back.
    EXPECT_TRUE(hits.empty());

    Touch("Shoot", {1, 0});
    game.Run(2);
    EXPECT_GT(CountHits(enemy, GetParam().damage), 0);

    Touch("Shoot", {0, 0});
    game.Run(2);
    EXPECT_TRUE(InFlight().empty());
}

TEST_P(EachWeaponTest, KillsAChargingHound) {
    Park(GetParam().car);
    const auto& hound = AddHound(12, 18).Require<DamageReceiver>();
    ASSERT_TRUE(game.RunUntil([&] { return hound.IsDead(); }));
    // The reason shows that the weapon made the kill, and not some other damage such as a bump.
    EXPECT_EQ(hound.deathReason, GetParam().damage);
}

// Names each case after its car, so that a failure tells which weapon it concerns.
INSTANTIATE_TEST_SUITE_P(Cars, EachWeaponTest,
                         testing::Values(Arsenal{CARS_CARS::ID::CAR_MEDIUM_1, DamageType::BULLET},
                                         Arsenal{CARS_CARS::ID::CAR_LIGHT_1, DamageType::SPREAD_ROCKET},
                                         Arsenal{CARS_CARS::ID::CAR_HEAVY_1, DamageType::BULLET}),
                         [](const auto& test) { return std::string(EnumName(test.param.car)); });

TEST_F(WeaponsTest, PerksAndBuffsMultiplyAShotsDamage) {
    Park(CarId::CAR_MEDIUM_1);
    OnCar<Turret>().perkDamage = 0.5f;
    OnCar<BuffContainer>().ApplyBuff(std::make_shared<BuffDamageBooster>(2));
    AddEnemy(0, 8);
    ASSERT_TRUE(game.RunUntil([&] { return !hits.empty(); }));
    // The perk makes 1 + 0.5 = 1.5 and the buff doubles that, which gives 3.
    EXPECT_EQ(hits[0].damage, 3 * Stats().primaryDamage);
}

TEST_F(WeaponsTest, AHotMachineGunFiresOnlyAsFastAsItCools) {
    Park(CarId::CAR_MEDIUM_1);
    // Takes away the pause between shots, so that heat alone sets the pace.
    OnCar<Turret>().UpdateShotSpeed(0);
    AddEnemy(0, 8);
    game.Run(4);
    // The first four seconds bring the gun to its heat limit. Only the shots after that follow the
    // cooling rate.
    hits.clear();
    game.Run(4);
    const Heat& heat = OnCar<Heat>();
    // Each shot costs heatPerShoot, so cooling pays for coolPerSecond / heatPerShoot shots a
    // second. The tolerance covers shots cut off at either end of the four seconds.
    EXPECT_NEAR(hits.size(), 4 * heat.coolPerSecond / heat.heatPerShoot, 1.5);
}

TEST_F(WeaponsTest, AWallStopsBullets) {
    Park(CarId::CAR_MEDIUM_1);
    // Only 0.1 thick, so a bullet tested just at its position in each step could skip over it.
    AddWall({0, 2, 6}, {8, 4, 0.1f});
    AddEnemy(0, 9);
    // Proves that the gun does fire, without which the empty list of hits would mean nothing.
    EXPECT_TRUE(game.RunUntil([&] { return !InFlight().empty(); }));
    game.Run(2);
    EXPECT_TRUE(hits.empty());
}

TEST_F(WeaponsTest, ABulletPrefersTheLivingEnemyToTheDeadOneInTheSamePlace) {
    Park(CarId::CAR_MEDIUM_1);
    AddEnemy(0, 8).Require<Health>().TakeDamage(1e6f);
    const SceneObject& alive = AddEnemy(0, 8);
    game.Run(1);
    EXPECT_GT(CountHits(alive, DamageType::BULLET), 0);
}

TEST_F(WeaponsTest, EachPelletFliesInItsOwnSliceOfTheArc) {
    Park(CarId::CAR_HEAVY_1);
    Touch("Aim", {0, 1});
    ASSERT_TRUE(game.RunUntil([&] { return !InFlight().empty(); }));

    const auto& shotgun = OnCar<TurretShotgun>();
    std::vector<int> pelletsInSlice(shotgun.bulletsPerShot);
    for (const AProjectile* pellet : InFlight()) {
        const float angle = SignedAngle(worldForward, pellet->GetObject().Forward(), worldUp);
        // Maps an angle from minus half the arc to plus half onto the slices. With 5 pellets in an
        // arc of 20 degrees, 0 degrees gives 0.5 * 5 = 2.5, the middle slice 2. An index past the
        // last slice makes at() throw.
        ++pelletsInSlice.at(static_cast<size_t>((angle / shotgun.shotArk + 0.5f) * shotgun.bulletsPerShot));
    }
    EXPECT_EQ(pelletsInSlice, std::vector(shotgun.bulletsPerShot, 1));
}

TEST_F(WeaponsTest, RocketsShareOneMarkerAndMoveOnWhenTheirTargetDies) {
    Park(CarId::CAR_LIGHT_1);
    const SceneObject& first = AddEnemy(0, 12);
    const SceneObject& second = AddEnemy(9, 13);
    // The marker hangs as a child under the enemy's Target, so a child there means that a rocket
    // has chosen this enemy.
    ASSERT_TRUE(game.RunUntil([&] { return !first.Find("Target")->Children().empty(); }));
    game.Step(2);
    EXPECT_EQ(first.Find("Target")->Children().size(), 1u);

    // Killed by a bump, so that no rocket is spent on it. The marker must go within this call,
    // before another step.
    first.Require<DamageReceiver>().Damage(1e6f, DamageType::BUMP);
    EXPECT_TRUE(first.Find("Target")->Children().empty());
    game.Run(0.9f);
    EXPECT_GT(CountHits(second, DamageType::SPREAD_ROCKET), 1);
}

TEST_F(WeaponsTest, TheSceneCanEndWhileARocketMarksAnEnemy) {
    Park(CarId::CAR_LIGHT_1);
    const SceneObject& enemy = AddEnemy(0, 12);
    ASSERT_TRUE(game.RunUntil([&] { return !enemy.Find("Target")->Children().empty(); }));
    // The marker is a child of the enemy but belongs to a rocket's work, so the scene has to come
    // down cleanly with both still alive.
    world.OpenScene("Boot");
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(WeaponsTest, OrdinaryHitsChargeTheSpecialAttackWhichLaunchesOnlyWhenFull) {
    UseScheme(ControlScheme::Manual);
    Park(CarId::CAR_MEDIUM_1);
    auto& special = OnCar<SpecialAttackBase>();
    auto& enemy = AddEnemy(30, 0).Require<DamageReceiver>();
    for (const DamageType type :
         {DamageType::FIRE, DamageType::BUMP, DamageType::BULLETSPECIAL, DamageType::SPECIAL_BUMP})
        enemy.Damage(1, type);
    Launch({0, 1});
    // Four hits give only 2 points, because the two damage types of special attacks add nothing.
    // The launch before this must leave the points alone.
    EXPECT_EQ(special.CurrentPoints(), 2);

    Charge();
    Launch({0, 0});
    EXPECT_TRUE(special.IsReady()) << "the manual scheme needs an aim";
    Launch({0, 1});
    EXPECT_EQ(special.CurrentPoints(), 0);
}

TEST_F(WeaponsTest, TheBurstPiercesEnemiesAndGivesTheGunBack) {
    Park(CarId::CAR_MEDIUM_1);
    const SceneObject& front = AddEnemy(5, 0);
    const SceneObject& behind = AddEnemy(7, 0);
    Charge();
    game.TapKey("Space");
    game.Run(0.5f);
    // Drops the hits of ordinary bullets that were still in flight when the burst began.
    hits.clear();
    ASSERT_TRUE(game.RunUntil([&] { return !OnCar<TurretMachineGun>().isLock; }));

    EXPECT_EQ(CountHits(front, DamageType::BULLET), 0);
    EXPECT_GT(CountHits(front, DamageType::BULLETSPECIAL), 40);
    // A piercing bullet that struck the same enemy again in each step would exceed this bound.
    EXPECT_LE(CountHits(front, DamageType::BULLETSPECIAL), 60);
    EXPECT_GT(CountHits(behind, DamageType::BULLETSPECIAL), 20);
    EXPECT_EQ(hits.back().damage, Stats().specialDamage);
}

TEST_F(WeaponsTest, TheBurstTakesUpANewTargetAfterALull) {
    Park(CarId::CAR_MEDIUM_1);
    auto& first = AddEnemy(5, 0).Require<DamageReceiver>();
    Charge();
    game.TapKey("Space");
    game.Run(0.3f);
    // Exactly the health and shield left, so the target dies while the burst is still going on.
    first.Damage(first.GetHpShieldAmount(), DamageType::BUMP);
    game.Run(0.3f);
    const SceneObject& second = AddEnemy(-5, 0);
    game.Run(1);
    EXPECT_GT(CountHits(second, DamageType::BULLETSPECIAL), 5);
}

TEST_F(WeaponsTest, TheSpecialAttackDoesNotLaunchInAPause) {
    Park(CarId::CAR_HEAVY_1);
    AddEnemy(0, 5);
    Charge();
    // Steps still run and input still arrives, but game time stands still.
    world.GetTime().scale = 0;
    game.TapKey("Space");
    game.Step(2);
    EXPECT_TRUE(OnCar<SpecialAttackBase>().IsReady());
}

TEST_F(WeaponsTest, ACarThatEndsWithTheSpecialButtonHeldGivesAimingBack) {
    Park(CarId::CAR_MEDIUM_1);
    const auto& input = game.Resolve<InputProvider>();
    Touch("SpecialAttack", {1, 0});
    ASSERT_FALSE(input.IsActionEnabled(ActionTypes::Aim));
    // The button is never released, so the aiming it had blocked must come back as the car goes.
    world.OpenScene("Garage");
    EXPECT_TRUE(input.IsActionEnabled(ActionTypes::Aim));
}

TEST_F(WeaponsTest, ABouncingBulletEndsAtTheFourthWall) {
    Park(CarId::CAR_MEDIUM_1);
    for (const float x : {-7.0f, 7.0f}) AddWall({x, 2, 0}, {1, 4, 100});
    Charge();
    Launch({1, 0});
    ASSERT_TRUE(game.RunUntil([&] { return !InFlight<ProjectileBulletBounce>().empty(); }));

    const SceneObject& bullet = InFlight<ProjectileBulletBounce>()[0]->GetObject();
    int bounces = 0;
    float x = 0;
    // The step comes after the body, so x keeps the last position at which the bullet was still
    // active.
    for (float heading = 1; bullet.IsActive(); game.Step()) {
        x = bullet.Position().x;
        if (std::exchange(heading, Sign(bullet.Forward().x)) != Sign(bullet.Forward().x)) ++bounces;
    }
    EXPECT_EQ(bounces, 3);
    // The bullet sets out east and turns at the east, west and east walls, so it ends at the west
    // one, whose inner face is at -6.5.
    EXPECT_NEAR(x, -6, 1);
}

TEST_F(WeaponsTest, TheDashGoesWhereItIsAimedUnharmedAndRamsWhatIsInTheWay) {
    UseScheme(ControlScheme::Manual);
    Park(CarId::CAR_LIGHT_1);
    game.Instantiate("Props/Crate.prefab", {12, 0, 0});
    Charge();
    Launch({1, 0});
    OnCar<DamageReceiver>().Damage(50, DamageType::CLAW);
    ASSERT_TRUE(game.RunUntil([&] { return !OnCar<SpecialAttackFireDash>().IsPerforming(); }));

    EXPECT_GT(car->Position().x, 18);
    EXPECT_NEAR(car->Position().z, 0, 2);
    // The claw's 50 damage must leave no record, so the only hit is the one on the crate.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].type, DamageType::SPECIAL_BUMP);
    EXPECT_GT(hits[0].damage, Stats().specialDamage);
}

TEST_F(WeaponsTest, TheDashBouncesThreeTimesAtMost) {
    Park(CarId::CAR_LIGHT_1);
    for (const float z : {-10.0f, 10.0f}) AddWall({0, 2, z}, {100, 4, 1});
    int launches = 0;
    const Subscription counting = OnCar<SpecialAttackBase>().OnLaunch.Subscribe([&] { ++launches; });
    Charge();
    game.TapKey("Space");
    game.Run(4);
    // Each bounce launches the dash anew, so three bounces after the first launch make four.
    EXPECT_EQ(launches, 1 + 3);
    EXPECT_FALSE(OnCar<SpecialAttackFireDash>().IsPerforming());
    EXPECT_LT(std::abs(car->Position().z), 10);
}

TEST_F(WeaponsTest, TheShockwaveHurtsAndStunsWhatIsInReach) {
    Park(CarId::CAR_HEAVY_1);
    // About 9.9 away, against 13 for the other enemy, so the reach must end between the two.
    const SceneObject& inside = AddEnemy(-7, 7);
    const SceneObject& outside = AddEnemy(13, 0);
    Charge();
    game.TapKey("Space");
    game.Run(2);

    EXPECT_EQ(CountHits(inside, DamageType::EXPLOSION), 1);
    EXPECT_EQ(std::ranges::find(hits, DamageType::EXPLOSION, &Hit::type)->damage, Stats().specialDamage);
    EXPECT_TRUE(inside.Require<BuffContainer>().GetActiveBuff<BuffEnemyStun>());
    // Nothing to heal means that the enemy outside has lost no health.
    EXPECT_FALSE(outside.Require<Health>().CanBeHealed());
}

}  // namespace
}  // namespace ossmark
