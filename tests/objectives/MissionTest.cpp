/*
 * Plays missions in a simulated world and checks waves, guards, goals, rewards and level scripts.
 * Most tests call Open, which puts the test's own objects into a known location, keeps the chosen
 * mission's goals and silences the car's gun, so that deaths come from the test's own blows. Time
 * is advanced by hand, and the expected counts and moments follow from the delays written in each
 * test. Enemies lists the living, so its size drops with each kill and grows with each spawn.
 * WreckCar ends a mission at once.
 */
#include "app/GameTest.h"
#include "enemies/spawning/EnemySpawnPreparator.h"
#include "enemies/unit/EnemyController.h"
#include "enemies/unit/EnemyData.h"
#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Inventory.h"
#include "interface/menus/Popups.h"
#include "interface/result/PopupResult.h"
#include "objectives/CheckPoint.h"
#include "objectives/Conditions.h"
#include "objectives/LevelScripts.h"
#include "objectives/LooseConditions.h"
#include "vehicle/boosters/BoosterBase.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/driving/Car.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/weapons/Turret.h"

namespace ossmark {
namespace {

using Mission = CAREER_MISSIONS::ID;
using Column = CAREER_DATA::Params;

constexpr std::string_view hound = "Enemies/E_DOG_01_CONTROL.prefab";

class MissionTest : public GameTest {
protected:
    /// The goals of a shipped mission with objects of the test's own, and an unarmed car.
    void Open(Mission mission, const std::string& objects = "") {
        // The level is looked up in the game's own database and changed in place. The search
        // result is used without a check, so the mission has to be in the list.
        auto& levels = game.Resolve<VisualDatabase>().levels;
        level = &*std::ranges::find(levels, mission, &LevelData::mission);
        // The objects are appended as text below the base line, so they must be top-level YAML
        // keys such as set or children. Address and mission are both in place before the scene
        // opens.
        level->missionContext.address =
            world.GetContent().AddTemplate("base: Missions/Parts/SaltFlats.prefab\n" + objects).name;
        game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = mission;
        world.OpenScene("Locations/SaltFlats");
        game.Step();
        car = game.Resolve<CarProvider>().GetCurrentCar();
        car->Require<Car>().turret->GetObject().SetActive(false);
        conditions = &game.Resolve<Conditions>();
    }

    [[nodiscard]] std::vector<EnemyController*> Enemies() const {
        std::vector<EnemyController*> found = world.SceneRoot().GetComponentsInChildren<EnemyController>();
        // Dead enemies can still be in the scene, and counting them would spoil the size checks.
        std::erase_if(found, [](const EnemyController* enemy) { return enemy->Receiver().IsDead(); });
        return found;
    }

    void KillAll(DamageType type = DamageType::BULLET) {
        // Enemies returns its own list, so blows that change the scene do not disturb the loop.
        for (const EnemyController* enemy : Enemies()) enemy->Receiver().Damage(1e6f, type);
    }

    void WreckCar() {
        car->Require<DamageReceiver>().Damage(1e6f, DamageType::CLAW);
        // Gives the game a frame to act on the death before the test looks at the result.
        game.Step();
    }

    // The index is not checked; it follows the order of the mission's win conditions.
    WinBase& Goal(int index) { return *conditions->WinConditions()[index]; }
    Inventory& inventory = game.Resolve<Inventory>();
    LevelData* level = nullptr;
    Ref<SceneObject> car;
    Ref<Conditions> conditions;
};

// Each wave is formatted twice: first its own text, to fill in the hound, then the entry around
// it. That is why the braces in the callers' texts are doubled. The result ends with a line break,
// so children can be appended directly.
std::string Waves(std::initializer_list<std::string_view> waves) {
    std::string text = "set:\n  Objectives/SpawnManagerWaves:\n    waves:\n";
    for (const std::string_view wave : waves) {
        text += fmt::format("      - {{waveSpawnPoints: ['@/North', '@/East'], {}}}\n",
                            fmt::format(fmt::runtime(wave), fmt::arg("hound", hound)));
    }
    return text;
}

TEST_F(MissionTest, WavesKeepTheirTimesLevelsAndPoolSizes) {
    Open(
        Mission::S_01_M_01,
        Waves({"secondsDelay: 10, enemyPrepareTime: 3, enemies: [{{enemyRef: {hound}, spawnAmount: 4}}]",
               "secondsDelay: 20, enemyPrepareTime: 5, enemies: [{{enemyRef: {hound}, spawnAmount: 4, enemyLevel: 2}}]",
               "secondsDelay: 90, enemyPrepareTime: 1, startWhenEnemiesDied: true, "
               "enemies: [{{enemyRef: {hound}, spawnAmount: 6}}]"}));
    const auto& waves = game.Resolve<SpawnManagerWaves>();
    EXPECT_EQ(waves.GetEnemyCountData().at({std::string(hound)}), (PoolCountData{11, 14}));

    std::string heard;
    const auto note = [&](char kind, int wave) {
        // Rounding to whole seconds keeps the frame length out of the expected text.
        heard += fmt::format("{}{}@{:.0f} ", kind, wave, world.GetTime().now);
    };
    const Subscription prepared =
        SpawnManagerWaves::OnWavePrepared.Subscribe([&](int wave, float, bool) { note('P', wave); });
    const Subscription started = SpawnManagerWaves::OnWaveStarted.Subscribe([&](int wave, bool) { note('S', wave); });
    // The first wave starts at 10 and is prepared 3 seconds earlier, at 7. The second follows 20
    // seconds after it, at 30, prepared at 25. At 32 both are out, and four enemies have level 2.
    game.Run(32);
    EXPECT_EQ(
        std::ranges::count(Enemies(), 2,
                           [](auto* enemy) { return enemy->GetObject().template Require<EnemyData>().CurrentLevel(); }),
        4);
    // The third wave need not wait its 90 seconds once all are dead: it is prepared at 32 and
    // starts a second later.
    KillAll();
    game.Run(2);
    EXPECT_EQ(heard, "P0@7 S0@10 P1@25 S1@30 P2@32 S2@33 ");
    EXPECT_EQ(Enemies().size(), 6);
}

TEST_F(MissionTest, WhatNoPointWillTakeIsDropped) {
    // The only point this wave may use accepts none of the five, and they are dropped, not kept
    // for later.
    Open(Mission::S_01_M_01,
         Waves({"enemyPrepareTime: 1, enemies: [{{enemyRef: {hound}, spawnAmount: 5, spawnPositions: ['@/Here']}}]"}) +
             "children: [{name: Here, base: Missions/Parts/NearSpawn.prefab}]");
    game.Run(2);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(MissionTest, AGuardIsReplacedOnlyWhileTheCarIsAway) {
    Open(Mission::S_01_M_01, fmt::format("children: [{{base: Missions/Parts/Guard.prefab, position: [0, 0, 30], "
                                         "components: {{SpawnPointControlPosition: {{enemyRef: {}}}}}}}]",
                                         hound));
    ASSERT_TRUE(game.RunUntil([&] { return Enemies().size() == 1; }));
    KillAll();
    // 20 units from the post, the car keeps it empty for 15 seconds. From -10 the distance is 40,
    // and a new guard appears.
    car->SetPosition({0, 0, 10});
    game.Run(15);
    EXPECT_TRUE(Enemies().empty());
    car->SetPosition({0, 0, -10});
    game.Run(15);
    EXPECT_EQ(Enemies().size(), 1);
}

TEST_F(MissionTest, APostIsMannedAgainThoughAnotherHasTakenItsOldGuardFromThePool) {
    std::string posts = "children:\n";
    for (const int z : {30, -30}) {
        posts += fmt::format(
            "  - {{base: Missions/Parts/Guard.prefab, position: [0, 0, {}], "
            "components: {{SpawnPointControlPosition: {{enemyRef: {}}}}}}}\n",
            z, hound);
    }
    Open(Mission::S_01_M_01, posts);
    ASSERT_TRUE(game.RunUntil([&] { return Enemies().size() == 2; }));
    // Whichever body comes out of the pool first, one of these rounds gives it to the other post.
    for (const float z : {10.0f, -10.0f}) {
        KillAll();
        car->SetPosition({0, 0, z});
        game.Run(7);
        ASSERT_EQ(Enemies().size(), 1);
        car->SetPosition({0, 0, 0});
        game.Run(3);
        ASSERT_EQ(Enemies().size(), 2);
    }
}

TEST_F(MissionTest, AnEnemyThatAFullPoolTakesBackAliveDoesNotHoldUpTheWaves) {
    Open(Mission::S_01_M_01,
         Waves({"secondsDelay: 1, enemyPrepareTime: 1, enemies: [{{enemyRef: {hound}, spawnAmount: 3}}]",
                "secondsDelay: 90, enemyPrepareTime: 1, startWhenEnemiesDied: true"}));
    game.Run(2);
    // The pool has no room beyond three, so each extra hound costs a living one its place, and
    // three remain.
    for (int i = 0; i < 2; ++i) game.Resolve<EnemyFactory>().Spawn({std::string(hound)}, 1, {0, 0, 30}, {1, 0, 0, 0});
    ASSERT_EQ(Enemies().size(), 3);
    // Kills the three that are left. If the two taken back alive still counted as enemies, the
    // second wave would wait for its 90 seconds.
    KillAll();
    game.Run(1);
    EXPECT_EQ(game.Resolve<SpawnManagerWaves>().ActiveWave(), 1);
}

TEST_F(MissionTest, AnAmbushSpringsOnceAndAKennelOpensWithItsWave) {
    // The wave brings no enemies of its own; it is there to switch on the kennel's disabled
    // controller. The text goes through fmt::format, hence the doubled braces.
    Open(Mission::S_01_M_01, Waves({"secondsDelay: 20, enemyPrepareTime: 1"}) + fmt::format(R"(
children:
  - {{base: Missions/Parts/Ambush.prefab, position: [0, 0, 40], components: {{SpawnEnemy: {{enemyRef: {0}, spawnAmount: 2}}}}}}
  - base: Missions/Parts/Kennel.prefab
    position: [0, 0, -40]
    components:
      SpawnEnemy: {{enemyRef: {0}}}
      SpawnerController: {{enabled: false}}
      OnWaveActivateChanger: {{associatedBehaviour: "@./SpawnerController", newEnableState: true}})",
                                                                                            hound));
    game.Run(1);
    EXPECT_TRUE(Enemies().empty());
    // Brings the car within 25 units of the ambush, which springs with two enemies. They are still
    // the only ones at 30 seconds, though the wave came at 20; the kennel adds its first by 33.
    car->SetPosition({0, 0, 15});
    game.Run(29);
    EXPECT_EQ(Enemies().size(), 2);
    game.Run(3);
    EXPECT_EQ(Enemies().size(), 3);
}

TEST_F(MissionTest, DyingWithOneStarWinsAndPaysThatStarAndTheCoinsPickedUp) {
    Open(Mission::S_01_M_01);
    const int coins = inventory.currencies.Coins();
    // Half a point short of the second star, whose threshold has index 1, so exactly one star is
    // earned.
    Goal(0).ChangeValue(Goal(0).StarValues[1] - 0.5f);
    // Raising the event by hand counts as one coin picked up, the 1 in the sum below.
    BoosterBase::OnBoosterCollected.Raise(BOOSTERS_BOOSTERS::ID::CURRENCY);
    WreckCar();
    EXPECT_TRUE(world.FindComponent<PopupResult>()->IsWon());
    EXPECT_EQ(inventory.stars.GetStars(), 1);
    EXPECT_EQ(inventory.currencies.Coins(), coins + 1 + level->GetIntValue(Column::MGS1_COINS));
    EXPECT_EQ(inventory.cars.GetCarCards(Cars::startingCar), level->GetIntValue(Column::MGS1_CARDS));
}

TEST_F(MissionTest, RunningOutOfTimeWithoutAStarLosesAndPaysOnlyCoinsPickedUp) {
    Open(Mission::S_01_M_01);
    const int coins = inventory.currencies.Coins();
    auto& limit = conditions->GetObject().Require<LooseTime>();
    // 125.5 seconds are 2 minutes and 5 seconds, with the fraction dropped.
    EXPECT_EQ(limit.SetUp(125.5f).ToString(), "02:05");
    limit.SetUp(1);
    BoosterBase::OnBoosterCollected.Raise(BOOSTERS_BOOSTERS::ID::CURRENCY);
    // Runs well past the limit of one second; the display must stop at zero and not go negative.
    game.Run(3);
    EXPECT_FALSE(conditions->IsWon());
    EXPECT_EQ(limit.ToString(), "00:00");
    EXPECT_EQ(inventory.stars.GetStars(), 0);
    EXPECT_EQ(inventory.currencies.Coins(), coins + 1);
    EXPECT_EQ(world.GetTime().scale, 0);
}

TEST_F(MissionTest, BothKindsOfRammingCountButAGoalOfAnotherCarGivesNothing) {
    Open(Mission::S_01_M_10, Waves({"enemyPrepareTime: 1, enemies: [{{enemyRef: {hound}, spawnAmount: 20}}]"}));
    game.Run(2);
    // One hound falls to a bullet and 19 to ramming, so the first goal counts 20 and the third 19.
    Enemies().front()->Receiver().Damage(1e6f, DamageType::BULLET);
    KillAll(DamageType::SPECIAL_BUMP);
    EXPECT_EQ(Goal(0).currentValue, 20);
    EXPECT_EQ(Goal(1).currentValue, 0);
    EXPECT_EQ(Goal(2).currentValue, 19);
    // Makes sure the third goal's number is reached, so that losing cannot be put down to too few
    // rams.
    ASSERT_GE(Goal(2).currentValue, Goal(2).Goal);
    WreckCar();
    EXPECT_FALSE(conditions->IsWon());
}

TEST_F(MissionTest, AKeyHeldThroughTheLoadDrivesOnceTheCountdownIsOver) {
    // The key goes down before the scene exists and is never pressed again, so the car must read
    // the held state, not the moment of pressing.
    game.SetKey("W", true);
    game.Step();
    Open(Mission::S_01_M_01);
    game.Run(2);
    EXPECT_LT(car->Position().z, 0.1f);
    game.Run(4);
    EXPECT_GT(car->Position().z, 5);
}

TEST_F(MissionTest, AKillingBlowTakesTheUntouchableStar) {
    Open(Mission::S_01_M_09);
    // This goal begins with its star. The blow that wrecks the car has to take it before the
    // result is judged, since one star would be a win.
    EXPECT_EQ(Goal(1).GetStarsCount(), 1);
    WreckCar();
    EXPECT_FALSE(conditions->IsWon());
}

TEST_F(MissionTest, TheCheckPointMovesOnUsesUpItsSpotsAndIsHiddenAfterTheLast) {
    Open(Mission::S_01_M_03, "set: {Objectives: {children: [{position: [0, 0, 20]}, {position: [0, 0, -20]}]}}");
    const SceneObject& point = world.FindComponent<CheckPoint>()->GetObject();
    game.Run(level->waitTime + 0.1f);
    // The spots are visited in the opposite order to the one written above.
    for (const float z : {-20.0f, 20.0f}) {
        ASSERT_EQ(point.Position().z, z);
        car->SetPosition(point.Position());
        game.Run(0.5f);
    }
    // Waits long enough for a third spot to appear. The point is hidden and not destroyed, so the
    // reference can still be read.
    game.Run(level->waitTime + 1);
    EXPECT_EQ(Goal(0).currentValue, 2);
    EXPECT_FALSE(point.IsActive());
}

TEST_F(MissionTest, TheEndSetsOffTheLocationsEffects) {
    Open(Mission::S_01_M_01);
    const auto& effect = world.FindComponent<EndGameVFX>()->GetObject().Require<ParticleSystem>();
    EXPECT_FALSE(effect.IsAlive());
    WreckCar();
    EXPECT_TRUE(effect.IsAlive());
}

TEST_F(MissionTest, PerksAreExplainedOnceInTheSecondMissionWhileTheGameWaits) {
    // Opens the mission's real location instead of the prepared one. The order of the calls
    // matters, because the last one relies on the popup having been seen before.
    const auto explains = [&](Mission mission) {
        game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = mission;
        world.OpenScene(game.Resolve<VisualDatabase>().FindLevel(mission)->GetLocationAsset().address);
        game.Run(8);
        return world.FindComponent<PopupTutorialPerks>() != nullptr;
    };
    EXPECT_FALSE(explains(Mission::S_01_M_01));
    ASSERT_TRUE(explains(Mission::S_01_M_02));
    EXPECT_EQ(world.GetTime().scale, 0);
    game.TapKey("Escape");
    EXPECT_TRUE(game.RunUntil([&] { return world.GetTime().scale > 0; }));
    EXPECT_FALSE(explains(Mission::S_01_M_02));
}

using LevelScriptTest = GameTest;

TEST_F(LevelScriptTest, ATimeoutLetsBodiesGoOnceAndWaitsAnewWhenSwitchedOnAgain) {
    SceneObject& timer = game.InstantiateText(R"yaml(
components:
  Timeout: {timeout: 2, loop: false, OnTimeout: "@/MassRigidBodyController.ChangeKinemtic(false)"}
  MassRigidBodyController: {rigidBodies: ["@"]}
  BoxCollider:
  Rigidbody: {isKinematic: true})yaml");
    auto& body = timer.Require<Rigidbody>();
    for (int round = 0; round < 2; ++round) {
        // The first check comes just before the 2 seconds are up, the next just after. In the
        // second round it also shows that the count starts from zero again.
        game.Run(1.9f);
        EXPECT_TRUE(body.IsKinematic());
        game.Run(0.2f);
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_FALSE(timer.IsActive());
        // Undoes the release before switching the timer on, so the next round begins in the same
        // state as the first.
        body.SetKinematic(true);
        timer.SetActive(true);
    }
}

}  // namespace
}  // namespace ossmark
