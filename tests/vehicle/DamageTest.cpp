/*
 * Checks how a blow to a DamageReceiver is split between Shield, Health and buffs, and what is
 * announced on the way. The fixture builds one target with those parts; tests strike it or apply
 * buffs, then let game time pass so that effects tick and run out. Results come from hits, the
 * record FiringRange keeps, and from subscriptions opened before the blows. Later tests build
 * further bodies for blasts, overlays, stuns and barrels.
 */
#include "enemies/movement/StateMachineHelper.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/FiringRange.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/effects/HitEffects.h"

namespace ossmark {
namespace {

class DamageTest : public FiringRange {
protected:
    // Must stay the first member: the references below are looked up on it, and members are
    // initialised in the order of declaration.
    SceneObject& target =
        game.InstantiateText("components: {Health: {}, Shield: {MaxValue: 50}, BuffContainer: {}, DamageReceiver: {}}");
    DamageReceiver& receiver = target.Require<DamageReceiver>();
    Health& health = target.Require<Health>();
    Shield& shield = target.Require<Shield>();
    BuffContainer& buffs = target.Require<BuffContainer>();
};

TEST_F(DamageTest, AHitIsAnnouncedWholeAndThenGoesThroughTheShield) {
    int broken = 0;
    const Subscription done = shield.OnDone.Subscribe([&] { ++broken; });
    // The shield holds 20, so a blow of 30 empties it and passes 10 on to health, from 100 to 90.
    // The recorded hit still shows 30.
    shield.Recovery(20, false);
    receiver.Damage(30, DamageType::CLAW);

    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].damage, 30);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(shield.GetAmount(), 0);
    EXPECT_EQ(health.GetHP(), 90);
}

TEST_F(DamageTest, DeathComesOnceWithItsOverkillAndReason) {
    std::vector<float> overkills;
    const Subscription died = receiver.OnDie.Subscribe([&](float overkill) { overkills.push_back(overkill); });
    // This leaves 10 points, so the next 25 kills with 15 to spare. The third blow meets a dead
    // target and adds neither a hit nor a new reason.
    receiver.Damage(90, DamageType::CLAW);
    receiver.Damage(25, DamageType::BUMP);
    receiver.Damage(25, DamageType::BULLET);

    EXPECT_EQ(overkills, std::vector{15.0f});
    EXPECT_EQ(receiver.deathReason, DamageType::BUMP);
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(DamageTest, HealingAndRecoveryStopAtTheMaximumAndThenSayNothing) {
    std::vector<float> heard;
    const Subscription healed = health.OnHPChanged.Subscribe([&](float value) { heard.push_back(value); });
    // Both events write to one list, so their order is checked too. The second round of the loop
    // adds nothing; with true, Recovery may pass the maximum, 50 + 25 = 75.
    const Subscription recovered = shield.AmountChanged.Subscribe([&](float value) { heard.push_back(value); });
    health.TakeDamage(10);
    for (int twice = 0; twice < 2; ++twice) {
        health.Heal(70);
        shield.Recovery(70, false);
    }
    shield.Recovery(25, true);
    EXPECT_EQ(heard, (std::vector<float>{90, 100, 50, 75}));
}

TEST_F(DamageTest, ABlastHitsEachReceiverOnceAndFarOnesLater) {
    SceneObject& near = AddEnemy(0, 0);
    SceneObject& far = AddEnemy(4, 0);
    // The far collider comes first and the near one twice, so neither the place in the list nor a
    // repeated entry may decide who is hit when.
    const std::vector colliders{&far.Require<Collider>(), &near.Require<Collider>(), &near.Require<Collider>()};
    game.InstantiateText("components: {DamageDealer: {}}")
        .Require<DamageDealer>()
        .DealDamage(colliders, DamageType::EXPLOSION);

    game.Run(0.15f);
    EXPECT_EQ(CountHits(near, DamageType::EXPLOSION), 1);
    EXPECT_EQ(CountHits(far, DamageType::EXPLOSION), 0);
    game.Run(0.1f);
    EXPECT_EQ(CountHits(far, DamageType::EXPLOSION), 1);
}

TEST_F(DamageTest, AnInvincibleTargetCountsNoHitButStillCatchesFire) {
    buffs.ApplyBuff(std::make_shared<BuffInvincibility>(1));
    receiver.Damage(30, DamageType::FIRE_BULLET);
    EXPECT_TRUE(hits.empty());
    EXPECT_LT(receiver.LastDamageTime(), 0);
    EXPECT_TRUE(buffs.GetActiveBuff<BuffEnemyBurning>());
}

TEST_F(DamageTest, BurningTicksAtOnceAndFiveTimesMore) {
    // Keeps the burn from killing: the bullet's 1 and six ticks of 20 take 121 points.
    health.SetMaxHP(1000);
    receiver.Damage(1, DamageType::FIRE_BULLET);
    game.Step();
    EXPECT_EQ(CountHits(target, DamageType::FIRE), 1);
    game.Run(5.3f);
    EXPECT_TRUE(buffs.GetActiveBuff<BuffEnemyBurning>());
    game.Run(2);
    EXPECT_FALSE(buffs.GetActiveBuff<BuffEnemyBurning>());
    EXPECT_EQ(health.GetLostHP(), 1 + 6 * 20);
}

TEST_F(DamageTest, ABuffReplacesItsOwnTypeAndOnlyExpiryIsAnnounced) {
    std::vector<ValuesTypes> done;
    const Subscription expired = buffs.OnDone.Subscribe([&](ValuesTypes type) { done.push_back(type); });
    buffs.ApplyBuff(std::make_shared<BuffDamageBooster>(3));
    game.Run(6);
    buffs.ApplyBuff(std::make_shared<BuffDamageBooster>(2));
    // Now 15 s in, past the end of the first boost. The second, begun at 6 s, still doubles 10 to
    // 20; the two factors are not multiplied.
    game.Run(9);
    EXPECT_EQ(buffs.ModifyDamage(10), 20);
    EXPECT_EQ(buffs.ModifyDamageTaken(10), 10);
    game.Run(2);
    EXPECT_EQ(buffs.ModifyDamage(10), 10);

    buffs.ApplyBuff(std::make_shared<BuffDamageBooster>(2));
    // Death takes the boost away without an announcement, so done keeps its single entry from the
    // expiry.
    receiver.Damage(500, DamageType::CLAW);
    game.Step();
    EXPECT_EQ(buffs.ModifyDamage(10), 10);
    EXPECT_EQ(done, std::vector{ValuesTypes::DAMAGE});
}

TEST_F(DamageTest, TheEndOfTheDamageBoostTakesOffItsOwnCoatAlone) {
    // Written on one line, both coats bear one name.
    SceneObject& body = game.InstantiateText(
        "{components: {Health: {}, DamageReceiver: {}, BuffContainer: {}, HitBlink: {materialRef: {blend: Overlay, "
        "color: ff4030, rim: 1}}, CarBuffVisualControllerDefault: {carBody: '@', qDamageMaterialRef: {blend: Overlay, "
        "color: ffe080}}, MeshRenderer: {model: {box: 1}}}}");
    const auto drawnCoat = [&] {
        DrawList list;
        body.Require<MeshRenderer>().Draw(list);
        return list.meshes.at(0).overlay;
    };
    body.Require<BuffContainer>().ApplyBuff(std::make_shared<BuffDamageBooster>(2));
    game.Step();
    EXPECT_EQ(drawnCoat(), ParseColor("ffe080"));

    game.Run(10);
    // The boost is over by now, so the overlay drawn next has to be the blink's, although both
    // share a name.
    body.Require<DamageReceiver>().Damage(1, DamageType::CLAW);
    game.Step();
    EXPECT_EQ(drawnCoat(), body.Require<HitBlink>().Flash().color);
}

TEST_F(DamageTest, AStunThatReplacesAStunHoldsTheEnemyWithoutAGapAndThenLetsGo) {
    Park(CarId::CAR_MEDIUM_1);
    const SceneObject& enemy = AddHound(0, 35);
    std::vector<bool> control;
    const Subscription listening =
        enemy.Require<StateMachineHelper>().OnControlStateChanged.Subscribe([&](bool has) { control.push_back(has); });
    // The second stun starts at 1.5 s and lasts until 3.5 s. A gap between the two would show as
    // an extra true and false at 3 s.
    for (int twice = 0; twice < 2; ++twice) {
        enemy.Require<BuffContainer>().ApplyBuff(std::make_shared<BuffEnemyStun>(2));
        game.Run(1.5f);
    }
    EXPECT_EQ(control, std::vector{false});
    game.Run(1);
    EXPECT_EQ(control, (std::vector{false, true}));
}

TEST_F(DamageTest, BarrelsSetEachOtherOffAndHurtTheEnemiesRoundThem) {
    game.Instantiate("Effects/Explosions.prefab");
    // A Ref can still be tested once its object is destroyed, as happens below.
    const Ref<SceneObject> first = &game.Instantiate("Props/ExplodingBarrel.prefab", {0, 0, 20});
    const Ref<SceneObject> second = &game.Instantiate("Props/ExplodingBarrel.prefab", {5, 0, 20});
    // It stands 9 m from the first barrel and 4 m from the second. The other enemy, 9 m from the
    // second, is not reached, so the single hit here proves the chain.
    const SceneObject& caught = AddEnemy(9, 20);
    const SceneObject& clear = AddEnemy(14, 20);
    game.Step();

    first->Require<DamageReceiver>().Damage(20, DamageType::BULLET);
    game.Run(1);
    EXPECT_FALSE(first || second);
    EXPECT_EQ(CountHits(caught, DamageType::EXPLOSION), 1);
    EXPECT_EQ(CountHits(clear, DamageType::EXPLOSION), 0);
}

}  // namespace
}  // namespace ossmark
