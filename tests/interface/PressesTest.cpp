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
        Change prepare;
        /// The last is pressed; those before it lead to it.
        std::vector<std::string> controls;
    };

    PressesTest() {
        game.Resolve<BuildSettings>().cheats = true;
        game.Resolve<UserProfile>().data.ageGateAccepted = true;
        world.OpenScene("Garage");
        game.Run(0.5f);
    }

    /// Clicks the way to the last control, and returns where each was.
    std::vector<Vec2> WalkTo(const std::vector<std::string>& controls) {
        std::vector<Vec2> pixels;
        for (size_t i = 0; i + 1 < controls.size(); ++i) pixels.push_back(hand.Click(controls[i]));
        const std::string& last = controls.back();
        EXPECT_TRUE(game.RunUntil([&] { return Shows(last) && ui.ClickPoint(At(last)); })) << last;
        pixels.push_back(Shows(last) ? ui.ClickPoint(At(last)).value_or(Vec2(0)) : Vec2(0));
        return pixels;
    }

    void BackToMainMenu() {
        for (const UILayers layer : {UILayers::Popup, UILayers::Cheats}) {
            const SceneObject& shown = game.Resolve<UIService>().GetLayer(layer);
            while (!shown.Children().empty()) shown.Children().back()->Require<UILayerComponent>().Close();
        }
        factory.Open<ScreenMainMenu>();
        game.Step(3);
    }

    /// Each pixel pressed and let go, all in one frame.
    void Burst(const std::vector<Vec2>& pixels) {
        coinsBefore = inventory.currencies.Coins();
        for (const Vec2& pixel : pixels) {
            game.host.Send(PointerEvent{Phase::Down, pixel});
            game.host.Send(PointerEvent{Phase::Up, pixel});
        }
        game.Step(3);
    }

    /// All that a press could spend or take.
    std::string Holdings() {
        std::string held = fmt::format("{} coins; gift {}; {} tasks", inventory.currencies.Coins(),
                                       gift.IsClaimed() ? "claimed" : "not claimed", tasks.Tasks().size());
        for (const CARS_CARS::ID car : EnumValues<CARS_CARS::ID>()) {
            held += fmt::format("; {} level {} with {} cards{}", EnumName(car), inventory.cars.GetCarLevel(car),
                                inventory.cars.GetCarCards(car), inventory.cars.IsUnlocked(car) ? "" : ", locked");
        }
        return held;
    }

    const CarLevelData& Price(int level) {
        return game.Resolve<CarsDB>().allCarsStats.at(CAR_MEDIUM_1).levelDatas[level];
    }

    void SetUpgrade(int level, int coins, int cards) {
        inventory.cars.SetCarLevel(CAR_MEDIUM_1, level);
        inventory.currencies.SetCoins(coins);
        inventory.cars.SetCarCards(CAR_MEDIUM_1, cards);
    }

    void FinishATask() {
        tasks.Tasks().back()->SetCurrentAmount(1e6f);
        taskReward = tasks.Tasks().back()->rewardSC;
    }

    void MakeTheGiftDue() { game.host.GetClock().SetUtcNow(gift.AwardTimeStamp()); }

    void OpenTheFirstReward() {
        for (const auto mission : {CAREER_MISSIONS::ID::S_01_M_01, CAREER_MISSIONS::ID::S_01_M_02})
            inventory.stars.OnMissionEnd(mission, 3, true, true);
    }

    void OpenTheMap() {
        factory.Open<ScreenCareer>();
        game.Step();
    }

    CareerRewardNode& FirstReward() { return At<CareerRewardNode>("Nodes/Reward1"); }

    Inventory& inventory = game.Resolve<Inventory>();
    TimeGiftManager& gift = game.Resolve<TimeGiftManager>();
    DailyTasksMgr& tasks = game.Resolve<DailyTasksMgr>();
    int coinsBefore = 0;
    int taskReward = 0;
};

TEST_F(PressesTest, APressThatLandsBeforeItsScreenHasShownItsStateTakesNothing) {
    struct EarlyCase : Case {
        /// Whether a press on the control once it shows takes something.
        bool takesLater;
        /// What changes once the way to the control is known, before the burst.
        Change thenPrepare = [](PressesTest&) {};
    };
    const EarlyCase cases[] = {
        {{"an upgrade without the coins or cards",
          [](auto& test) { test.SetUpgrade(2, 10, 0); },
          {"Buttons/Garage", "Sheet/Upgrade"}},
         false},
        {{"an upgrade at the top level",
          [](auto& test) { test.SetUpgrade(8, 9999, 999); },
          {"Buttons/Garage", "Sheet/Upgrade"}},
         false,
         [](auto& test) { test.SetUpgrade(9, 9999, 999); }},
        {{"an upgrade that is paid for",
          [](auto& test) { test.SetUpgrade(2, 9999, 999); },
          {"Buttons/Garage", "Sheet/Upgrade"}},
         true},
        {{"the gift", [](auto& test) { test.MakeTheGiftDue(); }, {"Corner/Gift", "Window/Accept"}}, true},
        {{"a daily task", [](auto& test) { test.FinishATask(); }, {"Buttons/Tasks", "TaskRow/Claim"}}, true},
        {{"a reward on the map", [](auto& test) { test.OpenTheFirstReward(); }, {"Buttons/Play", "Reward1/Progress"}},
         true},
        {{"the coins of the cheats", [](auto&) {}, {"Cheats/Panel", "Actions/Inventory", "Coins/Add100"}}, true},
    };
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        const std::vector<Vec2> pixels = WalkTo(c.controls);
        BackToMainMenu();
        c.thenPrepare(*this);
        const std::string before = Holdings();
        Burst(pixels);
        EXPECT_EQ(Holdings(), before);

        BackToMainMenu();

        if (!c.takesLater) continue;
        WalkTo(c.controls);
        Click(c.controls.back());
        game.Step(3);
        EXPECT_NE(Holdings(), before);
        BackToMainMenu();
    }
}

TEST_F(PressesTest, AControlPressedTwiceInOneFrameTakesOnce) {
    struct TwiceCase : Case {
        Change check;
    };
    const TwiceCase cases[] = {
        {{"an upgrade that is paid for once",
          [](auto& test) { test.SetUpgrade(2, test.Price(2).currencyToUpgrade, test.Price(2).cardsToNextLevel); },
          {"Buttons/Garage", "Sheet/Upgrade"}},
         [](auto& test) {
             EXPECT_EQ(test.inventory.cars.GetCarLevel(CAR_MEDIUM_1), 3);
             EXPECT_EQ(test.inventory.currencies.Coins(), 0);
             EXPECT_EQ(test.inventory.cars.GetCarCards(CAR_MEDIUM_1), 0);
         }},
        {{"the gift", [](auto& test) { test.MakeTheGiftDue(); }, {"Corner/Gift", "Window/Accept"}},
         [](auto& test) { EXPECT_EQ(test.inventory.cars.GetCarCards(CAR_LIGHT_1), TimeGiftManager::cardAmount); }},
        {{"a daily task", [](auto& test) { test.FinishATask(); }, {"Buttons/Tasks", "TaskRow/Claim"}},
         [](auto& test) { EXPECT_EQ(test.inventory.currencies.Coins(), test.coinsBefore + test.taskReward); }},
        {{"a reward on the map", [](auto& test) { test.OpenTheFirstReward(); }, {"Buttons/Play", "Reward1/Progress"}},
         [](auto& test) {
             EXPECT_EQ(test.inventory.currencies.Coins(), test.coinsBefore + test.FirstReward().GetRewardCoins());
         }},
        {{"the lock of an unlocked car",
          [](auto& test) {
              test.inventory.cars.UnlockCar(CAR_LIGHT_1);
              test.inventory.cars.SetCarLevel(CAR_LIGHT_1, 6);
          },
          {"Cheats/Panel", "Actions/Inventory", "Tabs/Cars", "CAR_LIGHT_1/LockToggle"}},
         [](auto& test) {
             EXPECT_EQ(test.inventory.cars.GetCarLevel(CAR_LIGHT_1), 6);
             EXPECT_TRUE(test.inventory.cars.IsUnlocked(CAR_LIGHT_1));
         }},
    };
    for (const TwiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*this);
        const Vec2 pixel = WalkTo(c.controls).back();
        Burst({pixel, pixel});
        c.check(*this);
        BackToMainMenu();
    }
}

TEST_F(PressesTest, AClaimThatIsNotDueGivesNothingWhateverCallsIt) {
    const std::tuple<const char*, Change, Change> cases[] = {
        {"the gift before its time", [](auto&) {}, [](auto& test) { test.gift.ClaimReward(); }},
        {"the gift once more",
         [](auto& test) {
             test.MakeTheGiftDue();
             test.gift.ClaimReward();
         },
         [](auto& test) { test.gift.ClaimReward(); }},
        {"a task that is not done", [](auto&) {},
         [](auto& test) { test.tasks.FinishTask(*test.tasks.Tasks().back()); }},
        {"a reward that is not open", [](auto& test) { test.OpenTheMap(); },
         [](auto& test) { test.FirstReward().Claim(); }},
        {"a reward once more",
         [](auto& test) {
             test.OpenTheFirstReward();
             test.OpenTheMap();
             test.FirstReward().Claim();
         },
         [](auto& test) { test.FirstReward().Claim(); }},
    };
    for (const auto& [name, prepare, claim] : cases) {
        SCOPED_TRACE(name);
        prepare(*this);
        const std::string before = Holdings();
        claim(*this);
        EXPECT_EQ(Holdings(), before);
        BackToMainMenu();
    }
}

}  // namespace
}  // namespace ossmark
