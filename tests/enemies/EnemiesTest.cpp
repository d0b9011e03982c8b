/*
 * Leads enemies through their lives on the battlefield: they spawn, chase, attack, lose control,
 * die and come back from the pool. The tests let game time run until a state name or a recorded
 * hit turns up, then compare damage and health with the level sheet or positions with the layout.
 * As a pool of one hands out the same object again, several tests go through more than one life to
 * show that nothing is left over from the one before.
 */
#include "enemies/Battlefield.h"
#include "enemies/CoolDown.h"
#include "enemies/attacks/EnemyAttacker.h"
#include "enemies/attacks/ProjectileEnemyBase.h"
#include "enemies/movement/PushBackable.h"
#include "enemies/movement/StateMachineHelper.h"
#include "enemies/skills/EnemySkillJump.h"
#include "enemies/unit/EnemyData.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/sheets/Database.h"

namespace ossmark {
namespace {

using enum ENEMIES_LEVELS::Params;

class EnemiesTest : public Battlefield {
protected:
    // Rows are keyed by kind and level, such as "E_DOG_01_3". Health is read as a whole number and
    // the other columns as fractions, so a new column of whole numbers would need its own case
    // here.
    float Sheet(std::string_view id, int level, ENEMIES_LEVELS::Params column) {
        const ODSSheet& sheet = game.Resolve<Database>().GetSheet(DBList::DB::enemies_levels);
        const std::string row = fmt::format("{}_{}", id, level);
        return column == HEALTH ? static_cast<float>(sheet.GetIntValue(row, column)) : sheet.GetFloatValue(row, column);
    }

    bool AwaitState(const SceneObject& enemy, std::string_view state) {
        return game.RunUntil([&] { return StateOf(enemy) == state; });
    }
};

TEST_F(EnemiesTest, EveryKindAttacksDiesAndComesBackWhole) {
    // The first value of the enum is skipped and never spawned.
    for (const ENEMIES_ENEMIES::ID kind : EnumValues<ENEMIES_ENEMIES::ID>().subspan(1)) {
        const std::string_view id = EnumName(kind);
        // A burst, a ragdoll, and a life after each.
        for (const auto& [level, overkill] : {std::pair(1, 1000.0f), {3, 0.0f}, {5, 1000.0f}}) {
            SCOPED_TRACE(fmt::format("{} at level {}", id, level));
            // Without this, `hits[0]` below would still be a hit from the life before.
            hits.clear();
            SceneObject& enemy = Spawn(id, {3, 0, 12}, level);
            EXPECT_EQ(enemy.Require<EnemyData>().type, kind);
            // At level 5 this follows a death that showed the ragdoll, so the new life must have
            // swapped the model back in.
            EXPECT_TRUE(enemy.Find("Model")->IsActive() && !enemy.Find("Ragdoll")->IsActive());
            EXPECT_EQ(enemy.Require<Health>().GetHP(), Sheet(id, level, HEALTH));

            ASSERT_TRUE(AwaitHits(1));
            const bool skill = hits[0].type == DamageType::ENEMYJUMP || hits[0].type == DamageType::ENEMYRUSH;
            // The damage type tells which column applies: jumps and rushes take the skill's
            // damage, other hits the ordinary one.
            EXPECT_EQ(hits[0].damage, Sheet(id, level, skill ? SKILL_1_DAMAGE : DAMAGE));

            Kill(enemy, overkill);
            // A kill that uses up exactly the remaining health leaves a ragdoll, while 1000 points
            // too many leave none.
            EXPECT_EQ(enemy.Find("Ragdoll")->IsActive(), overkill == 0);
            game.Step();
            // The container has to forget the dead a frame later, although the object may stay
            // active for some seconds more.
            EXPECT_FALSE(field->Require<EnemyContainer>().IsEnemyInRange({}, 60));
            ASSERT_TRUE(game.RunUntil([&] { return !enemy.IsActive(); }, 6));
        }
    }
}

TEST_F(EnemiesTest, AHoundFindsItsWayRoundAWall) {
    // The block covers x from -15 to 15 and z from 7 to 13, which is the area that the check below
    // forbids. It lies across the straight way from the hound to the car.
    AddBlock({0, 1, 10}, {30, 2, 6});
    SceneObject& hound = Spawn("E_DOG_01", {0, 0, 20});
    ASSERT_TRUE(game.RunUntil([&] {
        const Vec3 at = hound.Position();
        EXPECT_FALSE(std::abs(at.x) < 15 && std::abs(at.z - 10) < 3);
        // The block is 2 high, so staying this close to the ground also rules out a way over the
        // top.
        EXPECT_NEAR(at.y, 0, 0.12f);
        return !hits.empty();
    }));
}

TEST_F(EnemiesTest, ARammedHoundFliesAheadGetsUpAndFightsOn) {
    SceneObject& hound = Spawn("E_DOG_02", {0, 0, 30}, 5);
    const auto& pushed = hound.Require<PushBackable>();
    Hold("W");
    ASSERT_TRUE(game.RunUntil([&] { return pushed.IsPushed(); }));
    // The car stops driving as soon as it has struck, so that the distance flown comes from that
    // one blow.
    Hold("");
    const Vec3 struck = hound.Position();
    EXPECT_EQ(StateOf(hound), "Helpless");
    EXPECT_LT(SecondsUntil([&] { return !pushed.IsPushed(); }), 4);
    // The hound must land between 8 and 35 further along z than where it was struck.
    EXPECT_GT(hound.Position().z, struck.z + 8);
    EXPECT_LT(hound.Position().z, struck.z + 35);
    hits.clear();
    EXPECT_TRUE(AwaitHits(1));
}

TEST_F(EnemiesTest, LossesOfControlNestAndEndWithALife) {
    SceneObject& hound = Spawn("E_DOG_01", {0, 0, 30});
    auto& helper = hound.Require<StateMachineHelper>();
    auto& pushed = hound.Require<PushBackable>();
    game.Run(0.2f);
    // Two losses overlap here: this one and the push. When the push ends, the first still counts,
    // so the hound stays helpless until `ControlReturned` gives that one back too.
    helper.ControlLosed();
    pushed.Push({0, 0, 10});
    ASSERT_TRUE(game.RunUntil([&] { return !pushed.IsPushed(); }));
    EXPECT_EQ(StateOf(hound), "Helpless");
    helper.ControlReturned();
    ASSERT_TRUE(AwaitState(hound, "Chase"));

    pushed.Push({0, 0, 10});
    // The hound dies in the middle of a push, so that loss never ends in the normal way. The next
    // life must still start in control, and a new push must still take control away.
    Kill(hound, 1000);
    ASSERT_TRUE(game.RunUntil([&] { return !hound.IsActive(); }));
    // The result is not needed, as the pool of one gives back the object that `hound` refers to.
    Spawn("E_DOG_01", {0, 0, 30});
    ASSERT_TRUE(AwaitState(hound, "Chase"));
    pushed.Push({0, 0, 10});
    EXPECT_EQ(StateOf(hound), "Helpless");
}

TEST_F(EnemiesTest, AnAttackThatIsInterruptedNeverLands) {
    for (const auto& [id, state] :
         {std::pair("E_DOG_01", "Attack"), {"E_CHI_01", "Attack"}, {"E_RHY_02_AIM", "Rush"}, {"E_DOG_03", "Jump"}}) {
        SCOPED_TRACE(id);
        SceneObject& enemy = Spawn(id, {0, 0, 12});
        ASSERT_TRUE(AwaitState(enemy, state));
        // The attack has begun but must not have landed yet, as an earlier hit would satisfy the
        // wait for none below.
        game.Run(0.3f);
        enemy.Require<StateMachineHelper>().ControlLosed();
        EXPECT_FALSE(AwaitHits(1, 3));
        enemy.Require<StateMachineHelper>().ControlReturned();
        EXPECT_TRUE(AwaitHits(1));
        // The enemy goes before the record is cleared, so that it cannot add a hit to the next
        // round.
        ObjectPool::Release(enemy);
        hits.clear();
    }
}

TEST_F(EnemiesTest, EnemiesThatWereHiddenForAWhileGoOn) {
    SceneObject &dead = Spawn("E_DOG_01", {0, 0, 6}), &flying = Spawn("E_DOG_02", {9, 0, 0});
    SceneObject& charging = Spawn("E_RHY_01", {-14, 0, 0});
    ASSERT_TRUE(AwaitState(charging, "Rush"));
    Kill(dead, 0);
    flying.Require<PushBackable>().Push({10, 0, 0});
    // Hiding the parents stops all three in the middle of something: a death, a push and a charge.
    // Each phase lasts 0.2 seconds, and by its end the dead hound must be gone for good, even with
    // its parent shown again.
    for (const bool shown : {false, true}) {
        for (SceneObject* enemy : {&dead, &flying, &charging}) enemy->Parent()->SetActive(shown);
        game.Run(0.2f);
    }
    EXPECT_FALSE(dead.IsActive());
    // The two kinds of hit may come in either order, so each is looked for in the whole record.
    for (const DamageType type : {DamageType::CLAW, DamageType::ENEMYRUSH}) {
        EXPECT_TRUE(game.RunUntil([&] { return std::ranges::count(hits, type, &Hit::type) > 0; }, 3));
    }
}

TEST_F(EnemiesTest, ASkillsEffectDoesNotLightTheWrecksFuse) {
    const SceneObject& blinker = Spawn("E_DOG_03_FOLLOW", {0, 0, 20});
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(blinker) == "Fade"; }));
    // Six seconds is as long as other tests give a dead enemy to vanish, so a fuse lit by the
    // fading would have put the blinker away by now.
    game.Run(6);
    EXPECT_TRUE(blinker.IsActive());
}

TEST_F(EnemiesTest, ALevelWithoutARowGivesTheTemplatesStrengthInEveryLife) {
    // Read from the template, as a spawned object's numbers may have been replaced by those of its
    // level.
    const SceneObject& source = world.GetContent().LoadTemplate("Enemies/E_DOG_01.prefab");
    // Level 6 comes once after 3 and once after 1, so that strength left over from the life before
    // would show.
    for (const int level : {3, 6, 1, 6}) {
        SCOPED_TRACE(level);
        // A health of zero is taken to mean that the sheet has no such row.
        const bool listed = Sheet("E_DOG_01", level, HEALTH) > 0;
        SceneObject& hound = Spawn("E_DOG_01", {0, 0, 30}, level);
        EXPECT_EQ(hound.Require<Health>().GetMaxHP(),
                  listed ? Sheet("E_DOG_01", level, HEALTH) : source.Require<Health>().GetMaxHP());
        EXPECT_EQ(hound.Require<EnemyAttacker>().Damge(),
                  listed ? Sheet("E_DOG_01", level, DAMAGE) : source.Require<EnemyAttacker>().Damge());
        Kill(hound, 0);
        ASSERT_TRUE(game.RunUntil([&] { return !hound.IsActive(); }, 6));
    }
}

TEST_F(EnemiesTest, AFallKillsInEveryLife) {
    for (int life = 0; life < 2; ++life) {
        SceneObject& hound = Spawn("E_DOG_01", {0, 0, 30});
        game.Run(0.2f);
        // With its agent switched off, the hound is not steered while it is placed below the
        // ground.
        hound.Require<NavMeshAgent>().SetEnabled(false);
        hound.SetPosition({0, -5, 30});
        ASSERT_TRUE(game.RunUntil([&] { return !hound.IsActive(); }));
        EXPECT_EQ(hound.Require<DamageReceiver>().deathReason, DamageType::BUMP);
    }
}

TEST_F(EnemiesTest, AGuardWaitsAndReturnsToItsPost) {
    const Vec3 post{0, 0, 30};
    SceneObject& guard = Spawn("E_DOG_01_CONTROL", post);
    game.Run(1);
    EXPECT_EQ(StateOf(guard), "Idle");
    // One point of damage is enough to rouse the guard. It must then pass through "Return" before
    // it is idle again, and it may stop up to 2.5 from its post.
    guard.Require<DamageReceiver>().Damage(1, DamageType::BULLET);
    ASSERT_TRUE(AwaitState(guard, "Return"));
    ASSERT_TRUE(AwaitState(guard, "Idle"));
    EXPECT_LT(distance(guard.Position(), post), 2.5f);
    EXPECT_TRUE(hits.empty());
}

// Each case gives the number of shots fired and the number that hit the car. "E_CHI_02" lands all
// three, while "E_CHI_03" lands one of three, as the others pass to the sides.
TEST_F(EnemiesTest, GunnersFireOneARowOrAFan) {
    for (const auto& [id, shots, landing] :
         {std::tuple("E_CHI_01", 1u, 1u), {"E_CHI_02", 3u, 3u}, {"E_CHI_03", 3u, 1u}}) {
        SCOPED_TRACE(id);
        hits.clear();
        SceneObject& gunner = Spawn(id, {0, 0, 12.5f});
        const auto flying = [&] { return field->GetComponentsInChildren<ProjectileEnemyBase>().size(); };
        ASSERT_TRUE(game.RunUntil([&] { return flying() > 0; }));
        // Counted at the first moment that a shot exists, so a volley has to come out all at once.
        EXPECT_EQ(flying(), shots);
        // Shots outlive their shooter, and still end.
        ObjectPool::Release(gunner);
        EXPECT_TRUE(game.RunUntil([&] { return flying() == 0; }, 3));
        EXPECT_EQ(hits.size(), landing);
    }
}

TEST_F(EnemiesTest, AProjectilePoolGrowsBeforeItIsFull) {
    auto& factory = game.Resolve<ProjectileEnemyFactory>();
    // No frame runs between the shots, so none of them can end and free its place.
    const auto shoot = [&] { factory.Shoot({"Enemies/Gunner/Bolt.prefab"}, 1, 1, {0, 9, 0}, Euler(0, 0, 0)); };
    for (int i = 0; i < 46; ++i) shoot();
    const auto& pool = *field->GetComponentInChildren<ObjectPool>();
    EXPECT_EQ(pool.capacity, 50);
    // With 46 of 50 places taken, the 47th shot raises the capacity by 15.
    shoot();
    EXPECT_EQ(pool.capacity, 65);
}

TEST_F(EnemiesTest, AChargeCanBeDodgedAndEndsAtAWall) {
    // The block's near side is at x = -5, beyond the car as seen from the rhino at x = 14.
    AddBlock({-6, 1, 0}, {2, 2, 6});
    SceneObject& rhino = Spawn("E_RHY_01", {14, 0, 0});
    ASSERT_TRUE(AwaitState(rhino, "Rush"));
    EXPECT_TRUE(rhino.Find("Aim")->IsActive());
    // Driving off along z takes the car out of the charge, which runs along x.
    Hold("W");
    ASSERT_TRUE(AwaitState(rhino, "Chase"));
    EXPECT_TRUE(hits.empty());
    // The rhino went past x = 0, where the car had been, and stopped a little before the wall at
    // -5.
    EXPECT_NEAR(rhino.Position().x, -2.2f, 0.8f);
}

TEST_F(EnemiesTest, AJumpIsAimedShortLimitedAndBlocked) {
    SceneObject& boss = Spawn("ENEMYBOSSJUMPWITHSUPER", {0, 0, 36});
    auto& jump = boss.Require<EnemySkillJump>();
    // From 36 the jump covers 26 and ends far from the car. From 20 the car is within reach, yet
    // the end still lies 3.5 short of it.
    EXPECT_NEAR(jump.CalculateJumpEndPos().z, 10, 0.1f);
    boss.SetPosition({0, 0, 20});
    EXPECT_NEAR(jump.CalculateJumpEndPos().z, 3.5f, 0.1f);
    EXPECT_TRUE(jump.CanUseSkill());
    // The block is 20 high and stands at z from 9 to 11, between the boss at 20 and the landing
    // point at 3.5.
    AddBlock({0, 10, 10}, {10, 20, 2});
    game.Step();
    EXPECT_FALSE(jump.CanUseSkill());
}

TEST_F(EnemiesTest, TheBossFollowsAFewJumpsWithAStrongerOne) {
    SceneObject& boss = Spawn("ENEMYBOSSJUMPWITHSUPER", {0, 0, 30});
    // The object's name serves as the key into the sheet, so it has to equal the id that was
    // spawned.
    const float ordinary = Sheet(boss.name, 1, SKILL_1_DAMAGE);
    std::string jumps;
    while (jumps.size() < 5) {
        hits.clear();
        ASSERT_TRUE(game.RunUntil([&] {
            // Between jumps the boss is put back at the same distance, while a jump under way is
            // left alone.
            if (StateOf(boss) != "Jump") boss.SetPosition({0, 0, 20});
            return !hits.empty();
        }));
        // 'o' is an ordinary jump, 'S' one of 1.8 times the damage, and '?' anything else, which
        // fails the comparison below.
        jumps += hits[0].damage == ordinary ? 'o' : hits[0].damage == ordinary * 1.8f ? 'S' : '?';
    }
    // The stronger jump comes third or fourth, after two or three ordinary ones.
    EXPECT_TRUE(jumps == "ooSoo" || jumps == "oooSo") << jumps;
}

TEST_F(EnemiesTest, HoundsBlinkAndMend) {
    SceneObject& blinker = Spawn("E_DOG_03_FOLLOW", {-10, 0, 20});
    ASSERT_TRUE(AwaitState(blinker, "Recover"));
    // The blink ends 5 to the side of the origin.
    EXPECT_LT(distance(blinker.Position(), Vec3(-5, 0, 0)), 0.3f);

    SceneObject& healer = Spawn("E_DOG_02_BIG", {0, 0, 40});
    const auto& health = healer.Require<Health>();
    healer.Require<DamageReceiver>().Damage(79, DamageType::BULLET);
    // Mending has not begun 1.5 seconds after the damage. In the 12 seconds that follow, 40 of the
    // 79 lost points come back.
    game.Run(1.5f);
    EXPECT_EQ(health.GetLostHP(), 79);
    game.Run(12);
    EXPECT_EQ(health.GetLostHP(), 39);
}

TEST_F(EnemiesTest, TheContainerFindsTheNearestAndGraphsTickInTurn) {
    SceneObject &far = Spawn("E_DOG_01", {0, 0, 9}), &near = Spawn("E_DOG_02", {6, 0, 0});
    game.Step();
    const auto& container = field->Require<EnemyContainer>();
    EXPECT_EQ(container.GetClosest({}, 20), &near);
    EXPECT_EQ(container.GetEnemiesInRange({}, 20).size(), 2u);
    EXPECT_EQ(container.GetClosest({}, 3), nullptr);
    // The two graphs get different frame numbers, in the order in which they were spawned.
    EXPECT_EQ(far.Require<StateMachineUpdater>().UpdateFrame(), 1);
    EXPECT_EQ(near.Require<StateMachineUpdater>().UpdateFrame(), 2);
}

TEST_F(EnemiesTest, ACountdownTellsOfItsStartAndItsEnd) {
    Component& host = field->Require<EnemyContainer>();
    CoolDown countdown;
    std::string heard;
    const Subscription listening = countdown.OnCoolDownChanged.Subscribe([&](bool on) { heard += on ? '+' : '-'; });
    // A countdown of no length tells of its start and its end at once.
    countdown.StartCoolDown(host, 0);
    EXPECT_EQ(heard, "+-");
    countdown.StartCoolDown(host, 5);
    // A restart replaces the 5 seconds with the default of about one, and tells of a new start
    // without an end in between.
    countdown.StartCoolDown(host);
    EXPECT_NEAR(SecondsUntil([&] { return !countdown.IsCoolDown(); }), 1, 0.05f);
    countdown.StartCoolDown(host);
    countdown.StopTimer();
    game.Step(2);
    // After "+-" come two starts, one end, another start, and the end that `StopTimer` tells of.
    // The two frames after it add nothing.
    EXPECT_EQ(heard, "+-++-+-");
}

}  // namespace
}  // namespace ossmark
