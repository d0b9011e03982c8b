/*
 * Checks that presses and claims take effect once, and not before they are due. The fixture walks
 * to a control to learn its pixels, goes back to the main menu, and can then send presses for the
 * whole way within one frame. Holdings and Claims turn the state into text, so one comparison
 * before and after catches any change in it. Three tables of rows drive the parameterised tests:
 * presses that come too early, presses made twice, and claims called directly. The claim rows are
 * shared by the first two tables.
 */
#include <cctype>
#include <functional>

#include "foundation/BuildSettings.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/UserProfile.h"
#include "interface/InterfaceTest.h"
#include "interface/career/PrizeNodes.h"
#include "interface/career/ScreenCareer.h"
#include "interface/menus/Screens.h"
#include "meta/gift/TimeGiftManager.h"
#include "meta/tasks/DailyTasksMgr.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {
namespace {

using enum CARS_CARS::ID;

/// Presses that land in one frame, as two fingers or a script land them, from the main menu.
class PressesTest : public InterfaceTest {
public:
    using Change = std::function<void(PressesTest&)>;

    struct Case {
        const char* name;
        // Runs before the walk and brings the game to a state in which the control can be reached.
        Change prepare;
        /// The last is pressed; those before it lead to it.
        std::vector<std::string> controls;
    };

    PressesTest() {
        // The flags are set before the garage opens, so that its menus come up with the cheats
        // panel and without the age gate in the way.
        game.Resolve<BuildSettings>().cheats = true;
        game.Resolve<UserProfile>().data.ageGateAccepted = true;
        world.OpenScene("Garage");
        game.Run(0.5f);
    }

    /// Clicks the way to the last control, and returns where each was.
    std::vector<Vec2> WalkTo(const std::vector<std::string>& controls) {
        std::vector<Vec2> pixels;
        // For Buttons/Garage and Sheet/Upgrade this clicks the first and leaves the second
        // unpressed. The list needs at least one entry, since its last is read next.
        for (size_t i = 0; i + 1 < controls.size(); ++i) pixels.push_back(hand.Click(controls[i]));
        const std::string& last = controls.back();
        // A control can show before it takes a press, so the wait asks for a click point as well.
        // EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(game.RunUntil([&] { return Shows(last) && ui.ClickPoint(At(last)); })) << last;
        // After a failed wait a zero pixel fills the place, so the result still has one entry for
        // each control.
        pixels.push_back(Shows(last) ? ui.ClickPoint(At(last)).value_or(Vec2(0)) : Vec2(0));
        return pixels;
    }

    void BackToMainMenu() {
        for (const UILayers layer : {UILayers::Popup, UILayers::Cheats}) {
            // Closes from the top of the layer down. The loop relies on Close taking the layer out
            // of its parent at once, as no frame runs in between.
            const SceneObject& shown = game.Resolve<UIService>().GetLayer(layer);
            while (!shown.Children().empty()) shown.Children().back()->Require<UILayerComponent>().Close();
        }
        factory.Open<ScreenMainMenu>();
        game.Step(3);
    }

    /// Each pixel pressed and let go, all in one frame.
    void Burst(const std::vector<Vec2>& pixels) {
        // Noted before the presses, so the checks for a task or a reward can compare the coins
        // with it.
        coinsBefore = inventory.currencies.Coins();
        for (const Vec2& pixel : pixels) {
            // Goes straight to the host, because the fixture's own Send would step after every
            // event and spread the presses over several frames.
            game.host.Send(PointerEvent{Phase::Down, pixel});
            game.host.Send(PointerEvent{Phase::Up, pixel});
        }
        game.Step(3);
    }

    /// All that a press could spend or take.
    std::string Holdings() {
        // The text has a form like "10 coins; gift not claimed; 3 tasks", followed by level, cards
        // and lock for each car, so a failed comparison shows which part moved.
        std::string held = fmt::format("{} coins; gift {}; {} tasks", inventory.currencies.Coins(),
                                       gift.IsClaimed() ? "claimed" : "not claimed", tasks.Tasks().size());
        for (const CARS_CARS::ID car : EnumValues<CARS_CARS::ID>()) {
            held += fmt::format("; {} level {} with {} cards{}", EnumName(car), inventory.cars.GetCarLevel(car),
                                inventory.cars.GetCarCards(car), inventory.cars.IsUnlocked(car) ? "" : ", locked");
        }
        return held;
    }

    /// And what the map and the popups show.
    std::string Claims() {
        const size_t popups = game.Resolve<UIService>().GetLayer(UILayers::Popup).Children().size();
        // The finish node can be looked up only while the map is open, so its absence gets a text
        // of its own.
        const std::string finish = Shows("Nodes/Finish") ? std::string(EnumName(Finish().State())) : "not shown";
        return fmt::format("{}; finish {}; {} popups", Holdings(), finish, popups);
    }

    // Indexed by the level the car is leaving: entry 2 holds the price of going from level 2 to 3.
    const CarLevelData& Price(int level) {
        return game.Resolve<CarsDB>().allCarsStats.at(CAR_MEDIUM_1).levelDatas[level];
    }

    void SetUpgrade(int level, int coins, int cards) {
        // Levels that the inventory refuses would make a row meaningless, so the result is checked
        // here.
        EXPECT_TRUE(inventory.cars.SetCarLevel(CAR_MEDIUM_1, level));
        inventory.currencies.SetCoins(coins);
        inventory.cars.SetCarCards(CAR_MEDIUM_1, cards);
    }

    /// Paid for at the level, with the coins and cards held before.
    void ExpectUpgradedFrom(int level, int coins, int cards) {
        EXPECT_EQ(inventory.cars.GetCarLevel(CAR_MEDIUM_1), level + 1);
        // Coins and cards are compared exactly, so an upgrade charged twice fails as surely as one
        // given free.
        EXPECT_EQ(inventory.currencies.Coins(), coins - Price(level).currencyToUpgrade);
        EXPECT_EQ(inventory.cars.GetCarCards(CAR_MEDIUM_1), cards - Price(level).cardsToNextLevel);
    }

    void FinishATask() {
        // The amount is meant to exceed what the task asks. Reward and count are noted now,
        // because a claimed task leaves the list.
        tasks.Tasks().back()->SetCurrentAmount(1e6f);
        taskReward = tasks.Tasks().back()->rewardSC;
        taskCount = tasks.Tasks().size();
    }

    void ExpectTheTaskPaid() {
        EXPECT_EQ(inventory.currencies.Coins(), coinsBefore + taskReward);
        EXPECT_EQ(tasks.Tasks().size(), taskCount - 1);
    }

    // Sets the clock to the award time itself, so the gift counts as due from that very moment.
    void MakeTheGiftDue() { game.host.GetClock().SetUtcNow(gift.AwardTimeStamp()); }

    void ExpectTheGiftGiven() {
        EXPECT_TRUE(gift.IsClaimed());
        for (const CARS_CARS::ID car : EnumValues<CARS_CARS::ID>())
            EXPECT_EQ(inventory.cars.GetCarCards(car), TimeGiftManager::cardAmount) << EnumName(car);
    }

    void OpenTheFirstReward() {
        // Three stars in each of the first two missions are enough to open the first reward on the
        // map.
        for (const auto mission : {CAREER_MISSIONS::ID::S_01_M_01, CAREER_MISSIONS::ID::S_01_M_02})
            inventory.stars.OnMissionEnd(mission, 3, true, true);
    }

    void OpenTheMap() {
        factory.Open<ScreenCareer>();
        // The step gives the map a frame before its nodes are looked up or claimed.
        game.Step();
    }

    // Looked up afresh on each call, so it follows a map that has been opened again. The map has
    // to be open.
    CareerRewardNode& FirstReward() { return At<CareerRewardNode>("Nodes/Reward1"); }
    CareerCarNode& FirstCar() { return At<CareerCarNode>("Nodes/Hornet"); }

    void ExpectTheRewardPaid() {
        EXPECT_EQ(inventory.currencies.Coins(), coinsBefore + FirstReward().GetRewardCoins());
        EXPECT_EQ(FirstReward().State(), CareerNode::States::Claimed);
    }

    /// Every mission with all its stars, which opens the finish.
    void WinTheSeason() {
        for (int number = 1; number <= 20; ++number) {
            // The padding turns 1 into S_01_M_01 and 20 into S_01_M_20. A name missing from the
            // enum throws at value().
            const auto mission = ParseEnum<CAREER_MISSIONS::ID>(fmt::format("S_01_M_{:02}", number)).value();
            inventory.stars.OnMissionEnd(mission, 3, true, true);
        }
    }

    CareerFinishNode& Finish() { return At<CareerFinishNode>("Nodes/Finish"); }

    Inventory& inventory = game.Resolve<Inventory>();
    TimeGiftManager& gift = game.Resolve<TimeGiftManager>();
    DailyTasksMgr& tasks = game.Resolve<DailyTasksMgr>();
    // Set by Burst, or by a test that presses without it. The two fields below are set by
    // FinishATask.
    int coinsBefore = 0;
    int taskReward = 0;
    size_t taskCount = 0;
};

TEST_F(PressesTest, ACarNodeOfACarThatThePlayerHasGivesNothingAndOpensTheWayOn) {
    // The player already has the car, at level 6, when the missions before its node are won.
    EXPECT_TRUE(inventory.cars.UnlockCar(CAR_LIGHT_1));
    EXPECT_TRUE(inventory.cars.SetCarLevel(CAR_LIGHT_1, 6));
    for (const auto mission : {CAREER_MISSIONS::ID::S_01_M_01, CAREER_MISSIONS::ID::S_01_M_02,
                               CAREER_MISSIONS::ID::S_01_M_03, CAREER_MISSIONS::ID::S_01_M_04})
        inventory.stars.OnMissionEnd(mission, 3, false, false);
    const std::string before = Holdings();
    OpenTheMap();
    // Opening the map settles the node as claimed without a popup or any cards, and the mission
    // behind it opens.
    EXPECT_EQ(Holdings(), before);
    EXPECT_FALSE(Shows("PopupCarClaim"));
    EXPECT_EQ(At<CareerNode>("Nodes/Hornet").State(), CareerNode::States::Claimed);
    EXPECT_EQ(At<CareerNode>("Nodes/Mission5").State(), CareerNode::States::Unlocked);
}

/// A row of a table, as the name of its own test.
std::string RowName(std::string_view name) {
    std::string id;
    // Test names in gtest take letters, digits and underscores, so "the gift" becomes the_gift.
    // The cast is needed because isalnum is undefined for negative chars.
    for (const char c : name) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return id;
}

/// A row by its name, where a failure names it.
template <class Row>
requires requires(const Row& row) {
    std::string_view(row.name);
}
// gtest finds this through the namespace of the row's type, so it has to stay beside the row
// structs. Without it a failure would print the raw bytes of a row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

/// Each row is played in a game of its own.
template <class Row>
class PressesOf : public PressesTest, public testing::WithParamInterface<Row> {
public:
    // Passed to the suites below as their name generator. Two rows whose names differ only in
    // punctuation would collide.
    static std::string Name(const testing::TestParamInfo<Row>& row) { return RowName(row.param.name); }
};

/// A press that claims, and what it gives: a row both of the early presses and of the presses twice.
struct ClaimCase {
    PressesTest::Case press;
    // Becomes takesLater in an early row and check in a row pressed twice.
    PressesTest::Change given;
};

// The lambdas are not members of the fixture, so they reach only what PressesTest makes public.
const ClaimCase claims[] = {
    {{"the gift", [](auto& test) { test.MakeTheGiftDue(); }, {"Corner/Gift", "Window/Accept"}},
     [](auto& test) { test.ExpectTheGiftGiven(); }},
    {{"a daily task", [](auto& test) { test.FinishATask(); }, {"Buttons/Tasks", "TaskRow/Claim"}},
     [](auto& test) { test.ExpectTheTaskPaid(); }},
    {{"a reward on the map", [](auto& test) { test.OpenTheFirstReward(); }, {"Buttons/Play", "Reward1/Progress"}},
     [](auto& test) { test.ExpectTheRewardPaid(); }},
};

/// The rows, followed by one for each claim.
template <class Row>
std::vector<Row> WithClaims(std::vector<Row> rows) {
    // Fills a row by position: the Case base first, then its first own member. A new member placed
    // before that one would receive the check instead, while later members keep their defaults.
    for (const ClaimCase& claim : claims) rows.push_back({claim.press, claim.given});
    return rows;
}

/// The press once the control shows its state, and what it then took.
struct EarlyCase : PressesTest::Case {
    /// What a press on the control takes once it shows; none when it takes nothing then either.
    PressesTest::Change takesLater;
    /// What changes once the way to the control is known, before the burst.
    PressesTest::Change thenPrepare = [](PressesTest&) {};
};

using EarlyPresses = PressesOf<EarlyCase>;

TEST_P(EarlyPresses, APressThatLandsBeforeItsScreenHasShownItsStateTakesNothing) {
    const EarlyCase& c = GetParam();
    c.prepare(*this);
    // This first walk does not press the last control, so nothing is claimed while the pixels are
    // collected.
    const std::vector<Vec2> pixels = WalkTo(c.controls);
    BackToMainMenu();
    // The row for the top level needs this step: the walk is made at level 8, then the level is
    // raised to 9 before the burst.
    c.thenPrepare(*this);
    // Taken after the last preparation, which may itself change level, coins and cards.
    const std::string before = Holdings();
    // The burst holds the whole way, so the screen that an early press opens has had no frame of
    // its own when the last press arrives.
    Burst(pixels);
    EXPECT_EQ(Holdings(), before);
    BackToMainMenu();

    if (!c.takesLater) return;
    WalkTo(c.controls);
    // Replaces the value noted by Burst, so that the check measures this one press.
    coinsBefore = inventory.currencies.Coins();
    Click(c.controls.back());
    game.Step(3);
    c.takesLater(*this);
}

// The upgrade rows cover too little money, no level left and a full purse. The last row goes
// through the cheats, where one press adds 100 coins.
INSTANTIATE_TEST_SUITE_P(
    Controls, EarlyPresses,
    testing::ValuesIn(WithClaims<EarlyCase>(
        {EarlyCase{{"an upgrade without the coins or cards",
                    [](auto& test) { test.SetUpgrade(2, 10, 0); },
                    {"Buttons/Garage", "Sheet/Upgrade"}},
                   {}},
         EarlyCase{{"an upgrade at the top level",
                    [](auto& test) { test.SetUpgrade(8, 9999, 999); },
                    {"Buttons/Garage", "Sheet/Upgrade"}},
                   {},
                   [](auto& test) { test.SetUpgrade(9, 9999, 999); }},
         EarlyCase{{"an upgrade that is paid for",
                    [](auto& test) { test.SetUpgrade(2, 9999, 999); },
                    {"Buttons/Garage", "Sheet/Upgrade"}},
                   [](auto& test) { test.ExpectUpgradedFrom(2, 9999, 999); }},
         EarlyCase{{"the coins of the cheats", [](auto&) {}, {"Cheats/Panel", "Actions/Inventory", "Coins/Add100"}},
                   [](auto& test) { EXPECT_EQ(test.inventory.currencies.Coins(), test.coinsBefore + 100); }}})),
    EarlyPresses::Name);

struct TwiceCase : PressesTest::Case {
    PressesTest::Change check;
};

using PressesTwice = PressesOf<TwiceCase>;

TEST_P(PressesTwice, AControlPressedTwiceInOneFrameTakesOnce) {
    const TwiceCase& c = GetParam();
    c.prepare(*this);
    // Only the last pixel is kept: the way has been walked and the screen is open, so both presses
    // land on a control that is ready.
    const Vec2 pixel = WalkTo(c.controls).back();
    Burst({pixel, pixel});
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Controls, PressesTwice,
                         testing::ValuesIn(WithClaims<TwiceCase>(
                             {TwiceCase{{"an upgrade that is paid for once",
                                         [](auto& test) {
                                             // Gives exactly the price of one upgrade, so the car
                                             // must end at level 3 with 0 coins and 0 cards.
                                             test.SetUpgrade(2, test.Price(2).currencyToUpgrade,
                                                             test.Price(2).cardsToNextLevel);
                                         },
                                         {"Buttons/Garage", "Sheet/Upgrade"}},
                                        [](auto& test) {
                                            test.ExpectUpgradedFrom(2, test.Price(2).currencyToUpgrade,
                                                                    test.Price(2).cardsToNextLevel);
                                        }},
                              TwiceCase{{"the lock of an unlocked car",
                                         [](auto& test) {
                                             EXPECT_TRUE(test.inventory.cars.UnlockCar(CAR_LIGHT_1));
                                             // Both presses fall on the lock of a car at level 6,
                                             // and the check asks that level and lock are as they
                                             // were.
                                             EXPECT_TRUE(test.inventory.cars.SetCarLevel(CAR_LIGHT_1, 6));
                                         },
                                         {"Cheats/Panel", "Actions/Inventory", "Tabs/Cars", "CAR_LIGHT_1/LockToggle"}},
                                        [](auto& test) {
                                            EXPECT_EQ(test.inventory.cars.GetCarLevel(CAR_LIGHT_1), 6);
                                            EXPECT_TRUE(test.inventory.cars.IsUnlocked(CAR_LIGHT_1));
                                        }}})),
                         PressesTwice::Name);

// Has no controls, unlike the other rows, because the claim is called in code and no pointer is
// involved.
struct UndueCase {
    const char* name;
    PressesTest::Change prepare;
    PressesTest::Change claim;
};

using UndueClaims = PressesOf<UndueCase>;

TEST_P(UndueClaims, AClaimThatIsNotDueGivesNothingWhateverCallsIt) {
    const UndueCase& c = GetParam();
    c.prepare(*this);
    // Read after prepare, so a first claim made there is part of the state that the second must
    // leave alone. Popups count too, so a claim that pays nothing but opens a window also fails.
    const std::string before = Claims();
    c.claim(*this);
    EXPECT_EQ(Claims(), before);
}

// The rows named "once more" make the rightful claim in prepare and repeat it as the claim under
// test.
INSTANTIATE_TEST_SUITE_P(Claims, UndueClaims,
                         testing::Values(UndueCase{"the gift before its time", [](auto&) {},
                                                   [](auto& test) { EXPECT_FALSE(test.gift.ClaimReward()); }},
                                         UndueCase{"the gift once more",
                                                   [](auto& test) {
                                                       test.MakeTheGiftDue();
                                                       EXPECT_TRUE(test.gift.ClaimReward());
                                                   },
                                                   [](auto& test) { EXPECT_FALSE(test.gift.ClaimReward()); }},
                                         UndueCase{"a task that is not done", [](auto&) {},
                                                   [](auto& test) {
                                                       EXPECT_FALSE(test.tasks.FinishTask(*test.tasks.Tasks().back()));
                                                   }},
                                         UndueCase{"a reward that is not open", [](auto& test) { test.OpenTheMap(); },
                                                   [](auto& test) { test.FirstReward().Claim(); }},
                                         UndueCase{"a reward once more",
                                                   [](auto& test) {
                                                       // The stars are given before the map opens, so its
                                                       // nodes come up with the reward already open.
                                                       test.OpenTheFirstReward();
                                                       test.OpenTheMap();
                                                       test.FirstReward().Claim();
                                                   },
                                                   [](auto& test) { test.FirstReward().Claim(); }},
                                         UndueCase{"a car that is not open", [](auto& test) { test.OpenTheMap(); },
                                                   [](auto& test) { test.FirstCar().Claim(); }},
                                         UndueCase{"the finish that is not open", [](auto& test) { test.OpenTheMap(); },
                                                   [](auto& test) { test.Finish().Claim(); }},
                                         UndueCase{"the finish once more",
                                                   [](auto& test) {
                                                       test.WinTheSeason();
                                                       test.OpenTheMap();
                                                       test.Finish().Claim();
                                                   },
                                                   [](auto& test) { test.Finish().Claim(); }}),
                         UndueClaims::Name);

}  // namespace
}  // namespace ossmark
