#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>

#include "base/Strings.h"
#include "desktop/RealGame.h"
#include "desktop/VirtualDisplay.h"
#include "harness/Hand.h"

namespace ossmark {
namespace {

/// A window's place on the display, as the X server has it.
struct WindowPlace {
    glm::ivec2 corner;
    glm::ivec2 size;
};

WindowPlace FindWindow(const VirtualDisplay& display) {
    const std::string shell = display.Do({"search", "--name", "Ossmark", "getwindowgeometry", "--shell"});
    std::map<std::string, int, std::less<>> values;
    for (const std::string_view line : Split(shell, '\n')) {
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        values[std::string(line.substr(0, equals))] = ParseNumber<int>(line.substr(equals + 1)).value_or(0);
    }
    return {{values["X"], values["Y"]}, {values["WIDTH"], values["HEIGHT"]}};
}

/// No window manager runs on the display, so a request to fill the screen goes unanswered. A headless twin, on a
/// screen of the window's real size, tells what the window should show and where each widget is in it.
class FullscreenTest : public testing::TestWithParam<glm::ivec2> {
protected:
    FullscreenTest() {
        game.Await("PopupAgeGate");
        window = FindWindow(display);
        twin.host.screenSize = window.size;
        twin.world.OpenScene("Boot");
        twin.Run(3);
    }

    void ClickThrough(const Words& widgets, const std::string& screen) {
        std::vector<Vec2> pixels;
        for (const std::string& widget : widgets) {
            twin.Run(3);
            pixels.push_back(Vec2(window.corner) + Hand(twin).Click(widget));
        }
        game.Repeat([&] { std::ranges::for_each(pixels, [&](Vec2 pixel) { display.Click(pixel); }); }, screen);
    }

    VirtualDisplay display{GetParam()};
    TemporaryFolder data;
    RealGame game{display.Name(), data.path, {"--fullscreen"}};
    HeadlessGame twin;
    WindowPlace window;
};

TEST_P(FullscreenTest, OneWarningSaysSoAndTheMenuFitsTheWindowThatThereIsAndPlayOpensTheCareer) {
    const Image drawn = twin.Picture();
    float unlikeness = 1;
    EXPECT_TRUE(Eventually([&] { return (unlikeness = display.UnlikenessTo(drawn, window.corner)) < 0.1f; }, 30))
        << unlikeness << " of the window is unlike the twin's picture";
    display.Do({"search", "--name", "Ossmark", "windowfocus", "--sync"});
    ClickThrough({"Keys/Key2", "Keys/Key2", "Window/Accept"}, "PopupTutorialFirstTime");
    ClickThrough({"Window/Ok", "Buttons/Play"}, "ScreenCareer");
    game.ExpectCleanExitOn(SIGTERM);
    const std::string output = game.Output();
    size_t warnings = 0;
    for (size_t at = 0; (at = output.find("cannot fill the screen", at)) != std::string::npos; ++at) ++warnings;
    EXPECT_EQ(warnings, 1u) << output;
}

INSTANTIATE_TEST_SUITE_P(DisplaysLargerThanTheWindow, FullscreenTest,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(2560, 1440)));

}  // namespace
}  // namespace ossmark
