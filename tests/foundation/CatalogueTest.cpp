/*
 * Checks the game's catalogue data: that validation reports gaps and doubles, that levels refer to
 * goals and cars that exist, and that car levels rise in health and have a price. The first test
 * builds a faulty catalogue by hand, while the others walk the data of the running game.
 */
#include "app/GameTest.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {
namespace {

using CatalogueTest = GameTest;
using Lines = std::vector<std::string>;

TEST_F(CatalogueTest, TheCheckNamesWhatIsMissingOrDoubled) {
    VisualDatabase catalogue;
    using enum CARS_CARS::ID;
    // One car is listed twice, one is taken whole from the game and then loses its name, and
    // CAR_MEDIUM_1 is left out.
    catalogue.carCards = {
        {.carID = CAR_LIGHT_1}, {.carID = CAR_LIGHT_1}, *game.Resolve<VisualDatabase>().FindCarCard(CAR_HEAVY_1)};
    catalogue.carCards.back().carName = {};
    // Drops the warnings logged so far, so that the later Take sees those of Validate alone.
    log.Take(LogLevel::Warning);
    catalogue.Validate();
    EXPECT_EQ(log.Take(LogLevel::Error), (Lines{"Duplicate car card visual infos found 2 for car ID CAR_LIGHT_1!",
                                                "Missing car card visual info for car ID CAR_MEDIUM_1!",
                                                "Missing task visual info for task ID GETSTAR!"}));
    EXPECT_EQ(log.Take(LogLevel::Warning), Lines{"Missing car Name for car ID CAR_HEAVY_1!"});
}

TEST_F(CatalogueTest, EveryLevelNamesGoalsAndCarsThatExist) {
    using enum CAREER_DATA::Params;
    for (const LevelData& level : game.Resolve<VisualDatabase>().levels) {
        SCOPED_TRACE(EnumName(level.mission));
        for (const auto goal : {MAIN_GOAL, SECONDARY_1, SECONDARY_2}) EXPECT_TRUE(level.GetVisual(level.GetGoal(goal)));
        for (const auto car : {MG_CAR, S1_CAR, S2_CAR}) {
            // A car must be found exactly when the level's value names a required car.
            EXPECT_EQ(level.GetCar(car) != nullptr, WinVisual::ConditionRequiredCar(level.GetHStringValue(car)));
        }
    }
}

TEST_F(CatalogueTest, EveryCarIsTougherAtEachLevelAndEveryUpgradeHasAPrice) {
    for (const auto& [id, car] : game.Resolve<CarsDB>().allCarsStats) {
        ASSERT_EQ(car.levelDatas.size(), 10u);
        for (size_t level = 1; level < car.levelDatas.size(); ++level) {
            const CarLevelData& before = car.levelDatas[level - 1];
            EXPECT_GT(car.levelDatas[level].health, before.health) << EnumName(id) << " " << level;
            // The price is checked on the lower of the two levels, so the last one needs none.
            EXPECT_TRUE(before.cardsToNextLevel > 0 && before.currencyToUpgrade > 0) << EnumName(id) << " " << level;
        }
    }
}

}  // namespace
}  // namespace ossmark
