/*
 * Tests boosters from the point that spawns them to their effect on the car, and the perks that
 * kills earn. PickupsTest sets up points, moves the car onto them and records what was collected
 * through a static event. PerksTest builds on it with a PerkManager, the HUD and a row of perk
 * points; there kills trigger drops, and taking one perk clears the way for the next drop. Park or
 * Start must come first, since both fixtures work on the parked car.
 */
#include <set>

#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/ui/Text.h"
#include "interface/framework/UIFactory.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/hud/UIPerksMeter.h"
#include "vehicle/FiringRange.h"
#include "vehicle/boosters/BoosterSpawnPoint.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/perks/PerkManager.h"
#include "vehicle/weapons/TurretMachineGun.h"
#include "vehicle/weapons/TurretSpreadRocket.h"

namespace ossmark {
namespace {

using Id = BOOSTERS_BOOSTERS::ID;

class PickupsTest : public FiringRange {
protected:
    // The cooldown in seconds also decides how often the point spawns: a negative one once, zero
    // never, a positive one again after each pickup.
    BoosterSpawnPoint& AddPoint(std::string_view booster, float cooldown = -1) {
        return game
            .InstantiateText(fmt::format("{{base: Boosters/TimedPoint.prefab, position: [0, 0, 10], components: "
                                         "{{BoosterSpawnPoint: {{boosterTemplate: Boosters/{}.prefab}}, "
                                         "ConditionTime: {{Cooldown: {}}}}}}}",
                                         booster, cooldown))
            .Require<BoosterSpawnPoint>();
    }

    /// Puts the car there for a moment.
    void Visit(const Component& place) {
        const Vec3 home = car->Position();
        car->SetPosition(Flat(place.GetObject().Position()));
        game.Step(3);
        // Back home, so that a booster spawned later is not picked up by a car still standing
        // there.
        car->SetPosition(home);
        game.Step(3);
    }

    void Collect(std::string_view booster) {
        const BoosterSpawnPoint& point = AddPoint(booster);
        Visit(point);
        // All points lie at the same spot, so this one has to go before the next is added. A
        // booster that the car refused goes with it.
        point.GetObject().Destroy();
        game.Step();
    }

    std::vector<Id> collected;

private:
    Subscription listening = BoosterBase::OnBoosterCollected.Subscribe([this](Id id) { collected.push_back(id); });
};

TEST_F(PickupsTest, AHealthPackWaitsForAHurtCarAndComesBackAfterItsCooldown) {
    Park(CarId::CAR_MEDIUM_1);
    const BoosterSpawnPoint& point = AddPoint("Health", 2);
    game.Run(2.1f);
    Visit(point);
    ASSERT_TRUE(point.IsBoosterSpawned());

    const int amount = point.BoosterInstance()->amount;
    // One point more than the pack heals, so exactly 1 remains lost and the full amount must have
    // been applied.
    OnCar<Health>().TakeDamage(static_cast<float>(amount) + 1);
    Visit(point);
    EXPECT_EQ(OnCar<Health>().GetLostHP(), 1);
    EXPECT_EQ(collected, std::vector{Id::HEALTH});
    EXPECT_TRUE(car->Find("Healed")->IsActive());

    const Text& countdown = *point.GetObject().GetComponentInChildren<Text>(true);
    EXPECT_TRUE(countdown.IsActiveAndEnabled());
    EXPECT_EQ(countdown.GetText(), " 2");

    // The cooldown of 2 s counts from the pickup: nothing is there after 1.7 s, and the pack is
    // back after 2.1 s.
    game.Run(1.7f);
    EXPECT_FALSE(point.IsBoosterSpawned());
    EXPECT_FALSE(car->Find("Healed")->IsActive());
    game.Run(0.4f);
    EXPECT_TRUE(point.IsBoosterSpawned());
    EXPECT_FALSE(countdown.IsActiveAndEnabled());
}

TEST_F(PickupsTest, ANegativeCooldownSpawnsOnceAndZeroNever) {
    Park(CarId::CAR_MEDIUM_1);
    const BoosterSpawnPoint& once = AddPoint("Currency", -1);
    // Shares its place with the other point, so a booster spawned here would be collected on the
    // same visit and show up in the list.
    const BoosterSpawnPoint& never = AddPoint("Currency", 0);
    Visit(once);
    game.Run(5);
    EXPECT_EQ(collected, std::vector{Id::CURRENCY});
    EXPECT_FALSE(once.IsBoosterSpawned() || never.IsBoosterSpawned());
}

TEST_F(PickupsTest, AFullShieldTakesOnlyShards) {
    Park(CarId::CAR_MEDIUM_1);
    // One short of full: the first shield still fits, the second is refused, and the shard then
    // lifts the shield above its maximum.
    OnCar<Shield>().Recovery(OnCar<Shield>().MaxValue - 1, false);
    for (const char* booster : {"Shield", "Shield", "ShieldShard"}) Collect(booster);
    EXPECT_EQ(collected, (std::vector{Id::SHIELD, Id::SHIELD_SHARD}));
    EXPECT_GT(OnCar<Shield>().GetProgress(), 1);
}

TEST_F(PickupsTest, TheDamageBoosterAndItsEffectLastTenSeconds) {
    Park(CarId::CAR_MEDIUM_1);
    Collect("Damage");
    game.Run(9.5f);
    EXPECT_EQ(OnCar<BuffContainer>().ModifyDamage(10), 20);
    EXPECT_TRUE(car->Find("Overdrive")->IsActive());
    game.Run(1);
    EXPECT_EQ(OnCar<BuffContainer>().ModifyDamage(10), 10);
    EXPECT_FALSE(car->Find("Overdrive")->IsActive());
}

TEST_F(PickupsTest, UpgradesReachTheMachineGunsShots) {
    Park(CarId::CAR_MEDIUM_1);
    for (const char* booster : {"AttackUp", "Missiles", "FireBullets"}) Collect(booster);
    // Missiles is missing because this car's machine gun has no use for it, so the car left it
    // lying.
    EXPECT_EQ(collected, (std::vector{Id::ATK_UP, Id::FIRE_BULLETS}));

    const SceneObject& enemy = AddEnemy(0, 8);
    // Fire damage comes from burning, which a bullet has to start. The first recorded hit is
    // therefore a bullet, with its damage raised by half.
    ASSERT_TRUE(game.RunUntil([&] { return CountHits(enemy, DamageType::FIRE) > 0; }));
    EXPECT_EQ(hits[0].damage, 1.5f * Stats().primaryDamage);
}

TEST_F(PickupsTest, UpgradesGiveTheLauncherMoreRocketsSooner) {
    Park(CarId::CAR_LIGHT_1);
    // Read before the upgrades, as the measure for them: 3.9 old intervals have room for four
    // volleys at most, but six are expected.
    const float interval = OnCar<Turret>().ShotSpeed();
    for (const char* booster : {"AttackSpeedUp", "Missiles"}) Collect(booster);

    const SceneObject& enemy = AddEnemy(0, 10);
    int volleys = 0;
    const Subscription counting = OnCar<Turret>().onShoot.Subscribe([&] { ++volleys; });
    game.Run(interval * 3.9f);
    EXPECT_EQ(volleys, 6);
    EXPECT_GT(CountHits(enemy, DamageType::SPREAD_ROCKET), 4 * volleys);
}

TEST_F(PickupsTest, AWavePointSpawnsWithEachListedWaveAndRefusesDuplicates) {
    Park(CarId::CAR_MEDIUM_1);
    auto& waves = game.InstantiateText(
                          "components: {SpawnManagerWaves: {waves: [{secondsDelay: 1}, {secondsDelay: 2}, "
                          "{secondsDelay: 2}, {secondsDelay: 2}]}}")
                      .Require<SpawnManagerWaves>();
    world.SceneContainer().BindInstance(waves);
    const auto addPoint = [&](std::string_view indexes) -> SceneObject& {
        return game.InstantiateText(
            fmt::format("{{base: Boosters/WavePoint.prefab, position: [0, 0, 10], components: "
                        "{{BoosterSpawnPoint: {{boosterTemplate: Boosters/Currency.prefab}}, "
                        "ConditionWave: {{waveIndexes: {}}}}}}}",
                        indexes));
    };
    // Listed out of order on purpose: the booster still comes with wave 1 first and then with wave
    // 3. Indexes count from 0, so 3 is the last of the four waves.
    const auto& point = addPoint("[3, 1]").Require<BoosterSpawnPoint>();
    for (const int wave : {1, 3}) {
        ASSERT_TRUE(game.RunUntil([&] { return point.IsBoosterSpawned(); }));
        game.Run(0.2f);
        EXPECT_EQ(waves.ActiveWave(), wave);
        Visit(point);
    }
    game.Run(10);
    EXPECT_FALSE(point.IsBoosterSpawned());
    // The repeated 2 is refused while the point is being created, not when the wave arrives.
    EXPECT_THROW(addPoint("[2, 1, 2]"), ContentError);
}

class PerksTest : public PickupsTest {
protected:
    /// The points lie 10, 20, 30 m and so on to the north.
    void Start(CarId id, std::string_view fields = "{}", int pointCount = 3) {
        hud = &game.Resolve<UIFactory>().Open<ScreenHUD>();
        Park(id);
        std::string text =
            fmt::format("base: Boosters/Perks.prefab\ncomponents: {{PerkManager: {}}}\nchildren:\n", fields);
        // The zero after the placeholder makes tens of the index: point 3 lies at z 30.
        for (int i = 1; i <= pointCount; ++i)
            text += fmt::format("  - {{name: P{0}, base: Boosters/PerkPoint.prefab, position: [0, 0, {0}0]}}\n", i);
        perks = &game.InstantiateText(text).Require<PerkManager>();
        game.Step();
    }

    // The victims stand far to the side of the perk points, and the blow exceeds their 10000
    // health many times over.
    void Kill(int count) {
        while (count-- > 0) AddEnemy(60, 0).Require<DamageReceiver>().Damage(1e6f, DamageType::BUMP);
    }

    // Finds active perks only, in the order of the children.
    [[nodiscard]] std::vector<BoosterBase*> Waiting() const {
        return perks->GetObject().GetComponentsInChildren<BoosterBase>();
    }

    // A multiset, so that a perk offered twice would show while the order plays no part.
    [[nodiscard]] std::multiset<Id> Offer() const {
        std::multiset<Id> ids;
        for (const BoosterBase* perk : Waiting()) ids.insert(perk->Type());
        return ids;
    }

    /// Whether or not the car has a use for it.
    static void Take(BoosterBase& perk) { perk.onCollected.Raise(perk); }

    ScreenHUD* hud = nullptr;
    PerkManager* perks = nullptr;
};

TEST_F(PerksTest, TenKillsDropAPairAwayFromTheCarAndFurtherDropsWaitTheirTurn) {
    Start(CarId::CAR_HEAVY_1, "{perksRefs: [Boosters/AttackUp.prefab, Boosters/Damage.prefab]}");
    Kill(9);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_FLOAT_EQ(hud->perkProgressBar->Value(), 0.9f);

    Kill(1);
    ASSERT_EQ(Offer(), (std::multiset{Id::ATK_UP, Id::DAMAGE}));
    // The car stands at the origin, so the nearest point at 10 is passed over and the pair takes
    // 20 and 30.
    EXPECT_EQ(Waiting()[0]->GetObject().Position().z, 20);
    EXPECT_EQ(hud->perkProgressBar->Value(), 0);

    Kill(10);
    // The earlier pair still waits, so the second drop is only counted and not spawned.
    EXPECT_EQ(Waiting().size(), 2u);
    EXPECT_EQ(hud->perkAccumulatedCount->GetText(), "1");

    // Read before the car moves, because the pickup removes this pair and the waiting drop takes
    // its place at once.
    const Id type = Waiting()[1]->Type();
    const std::string name = Waiting()[1]->text.text;
    car->SetPosition(Waiting()[1]->GetObject().Position());
    game.Step(3);
    EXPECT_EQ(collected, std::vector{type});
    EXPECT_EQ(perks->CollectedPerks().at(type), 1);
    EXPECT_EQ(Waiting().size(), 2u);
    EXPECT_FALSE(hud->perkAccumulatedCount->GetObject().Parent()->IsActiveSelf());
    EXPECT_EQ(hud->perkMessageText->GetText(), name) << "the news of the next drop does not replace it";
    game.Run(3.1f);
    EXPECT_FALSE(hud->perkMessageContainer->IsActiveSelf());
}

TEST_F(PerksTest, OffersKeepToTheCarItsNeedsTheStockAndTheRecentDrops) {
    Start(CarId::CAR_MEDIUM_1, "{MonstersToSpawn: 1}");
    Kill(1);
    EXPECT_FALSE(Offer().contains(Id::HEALTH)) << "the car is unhurt, and other perks suit it";

    std::vector<std::multiset<Id>> offers;
    for (int drop = 0; drop < 40; ++drop, Kill(1)) {
        for (const Id id : offers.emplace_back(Offer())) {
            int recently = 0;
            // Looks at the last four offers, or at fewer near the start: at drop 1 it is two. A
            // perk may appear in two of them at most.
            for (const auto& offer : std::span(offers).last(std::min(drop + 1, 4))) recently += offer.count(id);
            EXPECT_LE(recently, 2) << EnumName(id);
            EXPECT_EQ(offers.back().count(id), 1u);
            EXPECT_NE(id, Id::MISSILES);
        }
        if (!Waiting().empty()) Take(*Waiting()[0]);
    }
    // Taken once, this upgrade is out of stock and must not return in the remaining drops.
    EXPECT_EQ(perks->CollectedPerks().at(Id::FIRE_BULLETS), 1);
}

TEST_F(PerksTest, AnEmptyDropDoesNotHoldUpTheNext) {
    Start(CarId::CAR_MEDIUM_1, "{MonstersToSpawn: 1, perksRefs: [Boosters/Damage.prefab]}");
    std::vector<size_t> sizes;
    for (int drop = 0; drop < 5; ++drop) {
        Kill(1);
        if (sizes.emplace_back(Waiting().size()) > 0) Take(*Waiting()[0]);
    }
    // The only perk comes twice and then has to pause, since two of the last four drops had it. At
    // the fifth drop the first no longer counts, so it returns.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 1, 0, 0, 1}));
}

TEST_F(PerksTest, TooFewPointsAreAnError) {
    // A pair needs three points, because the one nearest the car is left out. With two, nothing is
    // spawned and one error is logged.
    Start(CarId::CAR_MEDIUM_1, "{}", 2);
    Kill(10);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace ossmark
