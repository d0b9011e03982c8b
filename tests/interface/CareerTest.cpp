/*
 * Exercises the career map through what a player sees and clicks. Wins are written straight into
 * the inventory's stars without playing, and the map is then opened again before its nodes, chosen
 * mission, texts and popups are read. The inventory, the catalogue and the career state belong to
 * the running game, so a test can change them behind the screen's back.
 */
#include "engine/ui/Text.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/UserProfile.h"
#include "interface/InterfaceTest.h"
#include "interface/career/CareerLevelNode.h"
#include "interface/career/PrizeNodes.h"
#include "interface/career/ScreenCareer.h"
#include "interface/result/RewardBlock.h"

namespace ossmark {
namespace {

using namespace std::chrono_literals;
using States = CareerNode::States;

CAREER_MISSIONS::ID Mission(int number) {
    // The number is padded to two digits, so 3 becomes S_01_M_03. A number without a mission
    // throws at value() instead of yielding a wrong id.
    return ParseEnum<CAREER_MISSIONS::ID>(fmt::format("S_01_M_{:02}", number)).value();
}

class CareerTest : public InterfaceTest {
protected:
    void Win(int mission, int stars) {
        // One count from 1 to 5 stands for three ordinary stars and two special ones. 2 passes (2,
        // false, false), 4 passes (3, true, false) and 5 passes (3, true, true).
        inventory.stars.OnMissionEnd(Mission(mission), std::min(stars, 3), stars > 3, stars > 4);
    }

    void WinUpTo(int last, int stars) {
        for (int mission = 1; mission <= last; ++mission) Win(mission, stars);
    }

    void OpenMap() {
        factory.Open<ScreenCareer>();
        game.Step();
    }

    States StateOf(const std::string& node) { return At<CareerNode>("Nodes/" + node).State(); }
    CAREER_MISSIONS::ID Chosen() { return game.Resolve<Career>().GetCurrentSeasonState().currentNodeId; }

    Inventory& inventory = game.Resolve<Inventory>();
    const VisualDatabase& catalogue = game.Resolve<VisualDatabase>();
};

TEST_F(CareerTest, ANewPlayerIsOfferedTheFirstMissionAndCanGoBack) {
    game.Resolve<UserProfile>().data.ageGateAccepted = true;
    world.OpenScene("Garage");
    Click("Buttons/Play");
    EXPECT_EQ(StateOf("Mission1"), States::Unlocked);
    EXPECT_EQ(StateOf("Mission2"), States::Locked);
    // Locked is the node right behind the open one; anything further on is Unreachable.
    EXPECT_EQ(StateOf("Mission3"), States::Unreachable);
    EXPECT_EQ(Chosen(), Mission(1));
    EXPECT_EQ(At<Text>("Season/Amount").GetText(), "0/100");

    const LevelData& level = *catalogue.FindLevel(Mission(1));
    using enum CAREER_DATA::Params;
    // With no star won yet, the briefing offers the whole prize, so its coins are the sum of all
    // five columns.
    int coins = 0;
    for (const auto column : {MGS1_COINS, MGS2_COINS, MGS3_COINS, S1_COINS, S2_COINS})
        coins += level.GetIntValue(column);
    EXPECT_EQ(At<Text>("Briefing/Name/Title").GetText(), level.missionName.text);
    ASSERT_EQ(At<RewardBlock>("Briefing/Rewards").rewards.size(), 2);
    EXPECT_EQ(At<RewardBlock>("Briefing/Rewards").rewards[0].second, coins);

    game.TapKey("Escape");
    EXPECT_TRUE(Shows("ScreenMainMenu"));
}

TEST_F(CareerTest, AStarGateSaysWhatItWantsAndOpensWithTheLastStar) {
    // One star each from two missions makes 2, one short of the gate's 3. Raising mission 1 to two
    // stars below brings exactly the missing one.
    WinUpTo(2, 1);
    OpenMap();
    ASSERT_EQ(At<CareerLevelNode>("Nodes/Mission3").GetUnlockStars(), 3);
    EXPECT_EQ(StateOf("Mission3"), States::Locked);

    Click("Mission3/Hint");
    EXPECT_NE(Chosen(), Mission(3));
    // The number is looked for between the marks of rich-text tags, so a 3 elsewhere in the
    // sentence would not do.
    EXPECT_NE(At<Text>("Mission3/Hint/Down/Text").GetText().find(">3<"), std::string::npos);
    game.Run(2);
    // A second click must not start the hint's time afresh: about three seconds after the first
    // click it is gone.
    Click("Mission3/Hint");
    game.Run(1);
    EXPECT_FALSE(Shows("Mission3/Hint/Down"));

    Win(1, 2);
    OpenMap();
    EXPECT_EQ(StateOf("Mission3"), States::Unlocked);
    EXPECT_EQ(Chosen(), Mission(3));
}

TEST_F(CareerTest, TheChoiceIsKeptOnlyWhileEveryOpenMissionHasAStar) {
    WinUpTo(2, 1);
    // Both open missions have a star and the gate to mission 3 is still shut, so nothing overrides
    // this choice when the map opens.
    game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = Mission(2);
    OpenMap();
    EXPECT_TRUE(Shows("Mission2/Selector/Selected"));
    Click("Mission1/Selector");
    EXPECT_FALSE(Shows("Mission2/Selector/Selected"));
    OpenMap();
    EXPECT_EQ(Chosen(), Mission(1));

    // Five stars here and one from mission 2 open the gate. Mission 3 is now open without a star,
    // so it takes the choice away from mission 1.
    Win(1, 5);
    OpenMap();
    EXPECT_EQ(Chosen(), Mission(3));
    EXPECT_TRUE(Shows("Mission1/Selector/Claimed"));
    // A mission with all its stars shows the mark until it is clicked, and the click turns the
    // node to Claimed.
    Click("Mission1/Selector");
    EXPECT_EQ(StateOf("Mission1"), States::Claimed);
    EXPECT_FALSE(Shows("Mission1/Selector/Claimed"));
}

TEST_F(CareerTest, AMissionThatTheCatalogueLacksCannotBeStarted) {
    std::erase_if(game.Resolve<VisualDatabase>().levels,
                  [](const LevelData& level) { return level.mission == Mission(2); });
    // Makes mission 2 the next choice, which now has no level data for the briefing to show.
    Win(1, 1);
    OpenMap();
    EXPECT_TRUE(Shows("Briefing/Error"));
    // ClickPoint yields nothing for a button that cannot be pressed. Choosing mission 1, which
    // still has its data, must bring the button back.
    EXPECT_FALSE(ui.ClickPoint(At("Briefing/Select")));
    Click("Mission1/Selector");
    EXPECT_TRUE(ui.ClickPoint(At("Briefing/Select")));
}

TEST_F(CareerTest, ACarIsGivenOnceAndOpensTheWayOn) {
    WinUpTo(3, 3);
    OpenMap();
    EXPECT_FALSE(inventory.cars.IsUnlocked(CARS_CARS::ID::CAR_LIGHT_1));

    Win(4, 1);
    // The car is handed over when the map opens after the win, not by the win itself being
    // recorded here. The way to mission 5 is open even before the popup is accepted.
    OpenMap();
    EXPECT_TRUE(inventory.cars.IsUnlocked(CARS_CARS::ID::CAR_LIGHT_1));
    EXPECT_EQ(At<Text>("PopupCarClaim/Window/Name").GetText(), "Hornet");
    EXPECT_FALSE(Shows("Stage/Smasher"));
    EXPECT_EQ(Chosen(), Mission(5));
    Click("Window/Accept");
    EXPECT_FALSE(Shows("PopupCarClaim"));
    OpenMap();
    EXPECT_FALSE(Shows("PopupCarClaim"));
}

TEST_F(CareerTest, ARewardPaysAgainAfterFiveMinutesOnOrOffTheMap) {
    WinUpTo(2, 3);
    OpenMap();
    // Both amounts are read before the click, since claiming changes the balance.
    const int before = inventory.currencies.Coins(), reward = At<CareerRewardNode>("Nodes/Reward1").GetRewardCoins();
    Click("Reward1/Progress");
    game.Run(2);
    EXPECT_EQ(inventory.currencies.Coins(), before + reward);
    EXPECT_FALSE(Shows("Reward1/Progress"));
    // Only the first four characters are compared, so anything from 04:50 to 04:59 passes and a
    // few frames more or less do not matter.
    EXPECT_EQ(At<Text>("Reward1/Claimed/Timer/Label").GetText().substr(0, 4), "04:5");

    // The 2 seconds already run and these 290 make about 292 of the 300, so the reward is still
    // Claimed. The 9 seconds run next carry it past 300 with the map open.
    game.host.GetClock().Advance(290s);
    OpenMap();
    EXPECT_EQ(StateOf("Reward1"), States::Claimed);
    game.Run(9);
    Click("Reward1/Progress");
    EXPECT_EQ(inventory.currencies.Coins(), before + 2 * reward);

    At<ScreenCareer>("ScreenCareer").Close();
    // Here the whole wait passes with the map closed, so the time left has to come from the clock
    // and not from a running node.
    game.host.GetClock().Advance(300s);
    OpenMap();
    EXPECT_TRUE(Shows("Reward1/Progress"));
    EXPECT_FALSE(Shows("Reward1/Claimed"));
}

TEST_F(CareerTest, EachWinBringsTheNextMissionIntoViewUpToTheFinish) {
    for (int mission = 1; mission <= 20; ++mission) {
        // Odd missions get a narrow screen and even ones a very wide one, so the scrolling has to
        // work for both shapes.
        game.host.screenSize = mission % 2 ? glm::ivec2(1024, 768) : glm::ivec2(2560, 1080);
        OpenMap();
        // The popup for a newly won car would cover the map and block the click below.
        if (Shows("PopupCarClaim")) game.TapKey("Escape");
        ASSERT_EQ(Chosen(), Mission(mission));
        EXPECT_TRUE(ui.ClickPoint(At(fmt::format("Mission{}/Selector", mission)))) << mission;
        EXPECT_FALSE(Shows("Finish/Progress"));
        // Five stars for each of 20 missions add up to the 100 that the finish asks for.
        Win(mission, 5);
    }
    OpenMap();
    EXPECT_EQ(At<Text>("Season/Amount").GetText(), "100/100");
    Click("Finish/Progress");
    EXPECT_TRUE(Shows("PopupFinishClaim"));
    EXPECT_EQ(StateOf("Finish"), States::Claimed);
}

}  // namespace
}  // namespace ossmark
