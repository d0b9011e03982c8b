/*
 * Checks how daily tasks count game events, survive a save, change at midnight and pay out. Events
 * reach the tasks while a mission runs or when a test raises them, and the manager holds the
 * current set and replaces it on a new day. Some tests use the game's own manager, others build a
 * second one, which goes through Construct before it reads a save. The sets come in a fixed
 * sequence, so the tests can name the kinds, and their order, expected after a given number of
 * days.
 */
#include "enemies/unit/EnemyController.h"
#include "foundation/profile/Career.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sheets/Database.h"
#include "interface/menus/Screens.h"
#include "meta/MetaTest.h"
#include "meta/tasks/DailyTasksMgr.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/driving/CarEngine.h"

namespace ossmark {
namespace {

using enum TASKS_TYPES::ID;
using Kinds = std::vector<TASKS_TYPES::ID>;

// What a new profile starts with, in order. Other tests lean on the positions: index 1 is the
// distance task and the last is the kill task.
const Kinds firstDay{KILLENEMIESBUMPING, PATHDISTANCE, KILLENEMIES};

Kinds KindsOf(const DailyTasksMgr& manager) {
    Kinds kinds;
    for (const auto& task : manager.Tasks()) kinds.push_back(task->type.As<TASKS_TYPES::ID>());
    return kinds;
}

class DailyTasksTest : public MetaTest {
protected:
    DailyTasksMgr& manager = game.Resolve<DailyTasksMgr>();
};

// These tasks come straight from the factory and belong to no manager, yet they count. The targets
// of 9 are out of reach for two kills, while the damage target of 5 is far below a single blow.
TEST_F(DailyTasksTest, EachKindCountsItsOwnEventsUpToItsTarget) {
    const auto make = [](TASKS_TYPES::ID kind, float target, CARS_CARS::ID car = {}) {
        auto task = DailyTaskFactory::Construct(kind);
        task->maxAmount = target;
        task->carId = car;
        return task;
    };
    const auto rams = make(KILLENEMIESBUMPING, 9);
    const auto kills = make(KILLENEMIES, 9);
    const auto damage = make(DEALDAMAGE, 5);
    const auto withProto = make(KILLENEMYWITHCAR, 9, CARS_CARS::ID::CAR_MEDIUM_1);
    const auto withHornet = make(KILLENEMYWITHCAR, 9, CARS_CARS::ID::CAR_LIGHT_1);

    game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = CAREER_MISSIONS::ID::S_01_M_01;
    factory.Open<ScreenLoading>();
    // The return type is spelled out because a pointer and nullptr would not deduce to one type.
    // The result also serves as the condition for RunUntil, where null means keep waiting.
    const auto livingEnemy = [&]() -> DamageReceiver* {
        for (const EnemyController* enemy : world.Root().GetComponentsInChildren<EnemyController>()) {
            if (enemy->Receiver().IsAlive()) return &enemy->Receiver();
        }
        return nullptr;
    };
    // One ram and one special bullet: both are kills, and only the first is a ram. The two kills
    // count for CAR_MEDIUM_1 and not for CAR_LIGHT_1, and the damage stops at its target.
    for (const DamageType blow : {DamageType::BUMP, DamageType::BULLETSPECIAL}) {
        ASSERT_TRUE(game.RunUntil(livingEnemy, 30));
        livingEnemy()->Damage(1e6f, blow);
    }
    EXPECT_EQ(rams->CurrentAmount(), 1);
    EXPECT_EQ(kills->CurrentAmount(), 2);
    EXPECT_EQ(withProto->CurrentAmount(), 2);
    EXPECT_EQ(withHornet->CurrentAmount(), 0);
    EXPECT_EQ(damage->CurrentAmount(), 5);
    EXPECT_TRUE(damage->CanBeFinished());
}

TEST(DailyTasksSaveTest, ProgressOutlivesAQuit) {
    const TemporaryFolder folder;
    {
        // The inner scope ends the first game, and with it the session, before the second one
        // opens the same folder.
        HeadlessGame game({.dataFolder = folder.path});
        game.Step(2);
        CarEngine::DistancePassed.Raise(120.5f);
    }
    HeadlessGame game({.dataFolder = folder.path});
    const auto& manager = game.Resolve<DailyTasksMgr>();
    ASSERT_EQ(KindsOf(manager), firstDay);
    // Exact comparison is fine, since 120.5 has an exact binary form.
    EXPECT_EQ(manager.Tasks()[1]->CurrentAmount(), 120.5f);
}

TEST_F(DailyTasksTest, ASaveHoldsForItsOwnDateOnlyAndUnknownKindsAreSkipped) {
    manager.NewDay();
    SaveObject saved = Saved(manager);
    // The second of the new day's two tasks gets a kind that is not known. Reading logs an error,
    // skips it and keeps the first.
    saved["task1"]["Type"] = 7;
    const DateTime now = clock.UtcNow();

    DailyTasksMgr sameDay(world, clock);
    const auto read = [&](DailyTasksMgr& into) {
        into.Construct(game.Resolve<Database>(),
                       game.InstantiateText("{active: false, components: {SaveManager: }}").Require<SaveManager>(),
                       inventory);
        into.Read(saved, Version::currentVersion);
    };
    read(sameDay);
    ASSERT_EQ(KindsOf(sameDay), Kinds{KILLENEMYWITHCAR});
    EXPECT_EQ(sameDay.Tasks()[0]->carId, CARS_CARS::ID::CAR_MEDIUM_1);
    EXPECT_EQ(log.Take(LogLevel::Error), std::vector<std::string>{"Could not find task!"});

    // After a month of 31 days this lands on the same day number, so comparing that number alone
    // would accept the old save. The manager must drop it and begin with the first set.
    clock.SetUtcNow(now + std::chrono::days(31));
    DailyTasksMgr nextMonth(world, clock);
    read(nextMonth);
    EXPECT_EQ(KindsOf(nextMonth), firstDay);
}

TEST_F(DailyTasksTest, ANumberThatItsFieldCannotHoldIsABadValue) {
    const SaveObject saved = Saved(manager);
    // The flag says whether the key sits in the first task or at the top level. 4294967297 is 2^32
    // + 1, which would wrap to 1 in 32 bits, and 1e300 is beyond a float. The first entry names
    // the tuple type so that the others can be plain braces.
    for (const auto& [task, key, value] : {std::tuple{false, "taskCount", "1.5"},
                                           {false, "taskCount", "-1"},
                                           {false, "taskCount", R"("2")"},
                                           {true, "Type", "1e20"},
                                           {true, "rewardSC", "1e20"},
                                           {true, "rewardSC", "4294967297"},
                                           {true, "rewardSC", "-100"},
                                           {true, "rewardCard", "2.5"},
                                           {true, "rewardCard", "-1"},
                                           {true, "carId", "-1e20"},
                                           {true, "maxAmount", "1e300"},
                                           {true, "currentAmount", "true"}}) {
        // A fresh copy and a fresh manager for each value keep one case from affecting the next.
        SaveObject damaged = saved;
        (task ? damaged["task0"] : damaged)[key] = SaveObject::parse(value);
        DailyTasksMgr into(world, clock);
        into.Construct(game.Resolve<Database>(),
                       game.InstantiateText("{active: false, components: {SaveManager: }}").Require<SaveManager>(),
                       inventory);
        EXPECT_THROW(into.Read(damaged, Version::currentVersion), std::invalid_argument) << key << " " << value;
    }
}

TEST_F(DailyTasksTest, MidnightReplacesTheTasksOnceAlsoOnTheOpenScreen) {
    OpenMainMenu();
    Click("Buttons/Tasks");
    int days = 0;
    const Subscription counting = manager.OnNewDay.Subscribe([&] { ++days; });
    // Moving to this date is itself the first new day. Eight seconds later it is 23:59:58.5, and
    // the 1.5 seconds left are shown as 1.
    clock.SetUtcNow(Local(2026y / 12 / 31, 23h + 59min + 50s + 500ms));
    game.Run(8);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(TextAt("Next/Timer"), "1");
    EXPECT_EQ(KindsOf(manager), (Kinds{KILLENEMYWITHCAR, DEALDAMAGE}));
    EXPECT_EQ(At("Board/List").Children().size(), 2);
    EXPECT_NE(At("Board/List").Children()[0]->Find("Description")->Require<Text>().GetText().find("Proto"),
              std::string::npos);

    // Four more seconds lead to 00:00:02.5, the second new day, with 86400 - 2.5 = 86397.5 seconds
    // to go.
    game.Run(4);
    EXPECT_EQ(days, 2);
    EXPECT_NEAR(manager.GetRemainingTimeSec(), 86397, 1);
    for (int day = 0; day < 4; ++day) manager.NewDay();
    EXPECT_EQ(KindsOf(manager), (Kinds{DEALDAMAGE, KILLENEMYWITHCAR}));
}

TEST_F(DailyTasksTest, OnlyAFinishedTaskIsClaimedAndItPaysItsCoins) {
    DailyTaskBase& task = *manager.Tasks().back();
    task.SetCurrentAmount(1e6f);
    // Worked out before the claim, because claiming takes the task off the manager's list.
    const int expected = inventory.currencies.Coins() + task.rewardSC;
    OpenMainMenu();
    Click("Buttons/Tasks");
    EXPECT_EQ(TextAt("TaskRow/Progress/Amount"), "50/50");
    Click("TaskRow/Claim");
    game.Step();
    // Clicks the same button path again, where the finished task is now gone. The coins must not
    // rise a second time.
    game.Click(PixelOf("TaskRow/Claim"));
    EXPECT_EQ(inventory.currencies.Coins(), expected);
    EXPECT_EQ(KindsOf(manager), (Kinds{KILLENEMIESBUMPING, PATHDISTANCE}));
    EXPECT_EQ(At("Board/List").Children().size(), 2);
    game.TapKey("Escape");
    EXPECT_TRUE(Shows("ScreenMainMenu"));
}

}  // namespace
}  // namespace ossmark
