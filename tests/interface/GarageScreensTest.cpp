/*
 * Takes the garage through its three entrances: for a chosen mission, from the main menu and from
 * the map. Tests set levels, cards, coins and the current mission directly, open the screen, and
 * compare its labels and buttons with the figures in CarsDB. Levels count from 0 in the data and
 * from 1 on the labels, so levelDatas[2] belongs to "Level 3".
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/UserProfile.h"
#include "interface/InterfaceTest.h"
#include "interface/garage/CarControls.h"
#include "interface/garage/ScreenGarage.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {
namespace {

using enum CARS_CARS::ID;
using Mission = CAREER_MISSIONS::ID;

class GarageScreensTest : public InterfaceTest {
protected:
    GarageScreensTest() {
        game.Resolve<UserProfile>().data.ageGateAccepted = true;
        world.OpenScene("Garage");
        game.Step(2);
    }

    void OpenFor(Mission mission) {
        // The mission is set before the screen opens, since the screen is to show what that
        // mission demands. Passing {} gives the zero id, with which no Start button is shown.
        game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = mission;
        factory.Open<ScreenGarage>();
        game.Step(2);
    }

    // Leafs on until the wanted car is current, and clicks nothing if it already is. The loop ends
    // only if the chooser comes round to that car, so ask just for cars it offers.
    void SwitchTo(CARS_CARS::ID car) {
        while (game.Resolve<Garage>().CurrentCarId() != car) Click("Chooser/Next");
    }

    const std::string& TextAt(std::string_view path) { return At<Text>(path).GetText(); }
    bool CanPress(std::string_view path) { return At<Button>(path).interactable; }

    Inventory& inventory = game.Resolve<Inventory>();
    // The figures of the medium car, from which the tests derive prices and limits instead of
    // repeating numbers.
    const CarData& proto = game.Resolve<CarsDB>().allCarsStats.at(CAR_MEDIUM_1);
};

TEST_F(GarageScreensTest, AnUpgradeNeedsBothCardsAndCoinsAndSpendsThePriceOfTheLevelLeft) {
    const CarLevelData& price = proto.levelDatas[2];
    EXPECT_TRUE(inventory.cars.SetCarLevel(CAR_MEDIUM_1, 2));
    // One card short, then one coin short, then 1 card and 7 coins to spare. The first two clicks
    // must change nothing, which the next round's "Level 3" confirms, and the third leaves exactly
    // the spare amounts.
    for (const auto& [spareCards, spareCoins] : {std::pair(-1, 0), {0, -1}, {1, 7}}) {
        inventory.cars.SetCarCards(CAR_MEDIUM_1, price.cardsToNextLevel + spareCards);
        inventory.currencies.SetCoins(price.currencyToUpgrade + spareCoins);
        OpenFor({});
        EXPECT_EQ(TextAt("Level/Label"), "Level 3");
        EXPECT_EQ(TextAt("Upgrade/Price"), std::to_string(price.currencyToUpgrade));
        // Coins are to spare in the third round only, where the cards suffice too. In the first
        // round the coins are enough but a card is missing, so no gain is shown.
        EXPECT_EQ(Shows("Health/Bar/Gain"), spareCoins > 0);
        EXPECT_FALSE(Shows("Speed/Bar/Gain"));
        Click("Sheet/Upgrade");
    }
    // The price came from levelDatas[2], the level left behind, while health and the next card
    // target now come from levelDatas[3].
    EXPECT_EQ(TextAt("Level/Label"), "Level 4");
    EXPECT_EQ(TextAt("Health/Value"), std::to_string(proto.levelDatas[3].health));
    EXPECT_EQ(TextAt("Cards/Amount"), fmt::format("1/{}", proto.levelDatas[3].cardsToNextLevel));
    EXPECT_EQ(inventory.currencies.Coins(), 7);
    EXPECT_FALSE(Shows("Start"));
}

TEST_F(GarageScreensTest, NeitherATopLevelCarNorALockedOneCanBeUpgraded) {
    EXPECT_TRUE(inventory.cars.SetCarLevel(CAR_MEDIUM_1, proto.levelsCount - 1));
    // Cards and coins are plentiful, so a hidden upgrade can only be due to the top level or the
    // lock.
    inventory.cars.SetCarCards(CAR_LIGHT_1, 999);
    inventory.currencies.SetCoins(9999);
    OpenFor(Mission::S_01_M_01);
    for (const char* hidden : {"Sheet/Cards", "Sheet/Upgrade", "Bar/Gain", "Sheet/Locked"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_TRUE(CanPress("Start"));

    // A locked car can be looked at and becomes the current one, but Start must then refuse.
    SwitchTo(CAR_LIGHT_1);
    for (const char* hidden : {"Sheet/Upgrade", "Bar/Gain"}) EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_EQ(TextAt("Name/Title"), "Hornet");
    EXPECT_TRUE(TextAt("Locked/Message").ends_with("mission 4"));
    EXPECT_FALSE(CanPress("Start"));
}

TEST_F(GarageScreensTest, AnUpgradeThatIsNotPaidForOrPastTheTopChangesNothingWhateverItsButtonShows) {
    struct Case {
        const char* name;
        CARS_CARS::ID car;
        int level, coins, cards;
    };
    // Each case leaves one reason to refuse, apart from the first, which lacks both. The middle
    // two are short by exactly one coin or one card.
    for (const Case& c : {Case{"too few coins and cards", CAR_MEDIUM_1, 2, 10, 0},
                          {"too few coins", CAR_MEDIUM_1, 2, proto.levelDatas[2].currencyToUpgrade - 1, 999},
                          {"too few cards", CAR_MEDIUM_1, 2, 9999, proto.levelDatas[2].cardsToNextLevel - 1},
                          {"the top level", CAR_MEDIUM_1, proto.levelsCount - 1, 9999, 999},
                          {"a locked car", CAR_LIGHT_1, 0, 9999, 999}}) {
        EXPECT_TRUE(inventory.cars.SetCarLevel(c.car, c.level));
        inventory.cars.SetCarCards(c.car, c.cards);
        inventory.currencies.SetCoins(c.coins);
        OpenFor({});
        SwitchTo(c.car);
        // Calls the handler directly, past the button, so the refusal has to come from the handler
        // itself.
        world.FindComponent<ScreenGarage>()->OnUpgradePressed();
        EXPECT_EQ(inventory.cars.GetCarLevel(c.car), c.level) << c.name;
        EXPECT_EQ(inventory.cars.GetCarCards(c.car), c.cards) << c.name;
        EXPECT_EQ(inventory.currencies.Coins(), c.coins) << c.name;
        EXPECT_EQ(TextAt("Level/Label"), fmt::format("Level {}", c.level + 1)) << c.name;
    }
}

TEST_F(GarageScreensTest, ARequiredCarBarsTheStartAndARecommendedOneDoesNot) {
    // The heavy car is owned, so choosing it lifts the only bar to starting.
    EXPECT_TRUE(inventory.cars.UnlockCar(CAR_HEAVY_1));
    for (const auto& [mission, required] : {std::pair(Mission::S_01_M_11, true), {Mission::S_01_M_10, false}}) {
        const std::string hint = required ? "Required" : "Recommended";
        OpenFor(mission);
        // Needed after each opening, because the second round begins with the heavy car still
        // chosen from the first.
        SwitchTo(CAR_MEDIUM_1);
        EXPECT_EQ(At<UIImage>(hint + "/Car").sprite, game.Resolve<VisualDatabase>().FindCar(CAR_HEAVY_1)->sprite);
        EXPECT_EQ(CanPress("Start"), !required);
        SwitchTo(CAR_HEAVY_1);
        EXPECT_FALSE(Shows(hint));
        EXPECT_TRUE(CanPress("Start"));
    }
}

TEST_F(GarageScreensTest, TheMenusGarageStartsNothingAndGivesTheViewBack) {
    // This mission requires a car, so the hint would appear if the menu's garage took the mission
    // into account.
    game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = Mission::S_01_M_11;
    const SceneObject& camera = Camera::Main(world)->GetObject();
    // A copy, because the camera itself moves away and has to return to this very position.
    const Vec3 menuView = camera.Position();
    Click("Buttons/Garage");
    game.Step(2);
    EXPECT_FALSE(Shows("Start") || Shows("Required"));
    EXPECT_NE(camera.Position(), menuView);

    Click("Stats/Ability");
    game.Run(2);
    // The second click finds the tip still up and must not prolong it: it is gone about 3.1
    // seconds after the first click.
    Click("Stats/Ability");
    EXPECT_EQ(TextAt("Tip/Message"), "Bullets that bounce from beast to beast.");
    game.Run(1.1f);
    EXPECT_FALSE(Shows("Sheet/Tip"));

    game.TapKey("Escape");
    game.Step(3);
    EXPECT_TRUE(Shows("ScreenMainMenu"));
    EXPECT_EQ(camera.Position(), menuView);
}

TEST_F(GarageScreensTest, TheMapsGarageStartsNothingAndLeadsBackToTheMap) {
    Click("Buttons/Play");
    // Leaves by the header button first and by the key second. The second round also shows that
    // the garage opens again after a return.
    for (const bool byKey : {false, true}) {
        Click("Tools/Garage");
        game.Step(2);
        EXPECT_FALSE(Shows("ScreenCareer"));
        EXPECT_TRUE(Shows("Chooser/Name"));
        EXPECT_FALSE(Shows("Start") || Shows("Required"));
        byKey ? game.TapKey("Escape") : Click("Header/Back");
        game.Step(3);
        EXPECT_TRUE(Shows("ScreenCareer")) << byKey;
    }
}

TEST_F(GarageScreensTest, EachSwipeTurnsTheCarOnFromWhereItWas) {
    OpenFor({});
    GarageSwipeRotator& rotator = *world.FindComponent<GarageSwipeRotator>();
    rotator.rotationForce = -1;
    const Quat before = rotator.GetObject().Rotation();
    const Frame zone = FrameOf(At("Swipe"));
    // Each drag goes from 100 to 40 across, and -60 times the force of -1 turns the car by 60
    // degrees; the 30 upright have no effect. The second drag must reach 120, so it adds to the
    // first instead of starting over.
    for (const float degrees : {60.0f, 120.0f}) {
        hand.Drag(zone.ToScreen({100, 0}), zone.ToScreen({40, 30}));
        EXPECT_LT(Angle(rotator.GetObject().Rotation(), AngleAxis(degrees, worldUp) * before), 0.5f);
    }
}

}  // namespace
}  // namespace ossmark
