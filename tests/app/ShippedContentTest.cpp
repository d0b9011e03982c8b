/*
 * Checks the shipped content in a running game: its files, its visual catalogue and the way from
 * the boot scene to the garage.
 */
#include "app/GameTest.h"
#include "engine/content/Node.h"
#include "foundation/catalogue/VisualDatabase.h"

namespace ossmark {
namespace {

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, EveryFileLoads) {
    for (const std::string& address : world.GetContent().List()) {
        // The try is inside the loop, so one bad file does not hide the next.
        try {
            if (!address.starts_with("Database/")) world.GetContent().Check(address);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(ShippedContentTest, TheCatalogueIsComplete) {
    // Drops the warnings logged so far, so that the comparison sees only those of Validate.
    std::ignore = log.Take(LogLevel::Warning);
    game.Resolve<VisualDatabase>().Validate();
    EXPECT_EQ(log.Take(LogLevel::Warning), std::vector<std::string>());
}

TEST_F(ShippedContentTest, BootLeadsToTheGarage) {
    world.OpenScene("Boot");
    EXPECT_TRUE(game.RunUntil([&] { return world.SceneAddress() == "Garage"; }, 1));
}

}  // namespace
}  // namespace ossmark
