/*
 * Builds the command lines that start the game and judges the running process by its log and exit
 * status. Each command is a list of words that wraps another, and the shell or `env` in front
 * replaces itself with the game, so a signal sent to the process reaches the game. Screens are
 * looked for in the order in which they are logged, from a position that moves past each one
 * found.
 */
#include "desktop/RealGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace ossmark {

Words RealGame::WithSettingsPipe(const std::string& text, const Words& game) {
    return WithSettingsFrom(R"(printf %s "$text")", text, game);
}

Words RealGame::WithSettingsFrom(const std::string& script, const std::string& text, const Words& game) {
    // Bash takes the word after the script as `$0` and the text as `$1`; after the `shift`, `"$@"`
    // is the game's command alone.
    Words words{"bash", "-c", "text=$1; shift; exec \"$@\" --settings <(" + script + ")", "bash", text};
    words.insert(words.end(), game.begin(), game.end());
    return words;
}

Words RealGame::Command(const std::string& display, const Path& dataFolder, const Words& flags,
                        const Words& environment, const Path& install) {
    // D-Bus and the display's driver, unloaded by then, keep a little memory. Headless runs find our own leaks.
    Words words{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display};
    words.insert(words.end(), {"ASAN_OPTIONS=detect_leaks=0", "ALSOFT_DRIVERS=null"});
    // `env` lets a later assignment win, so the caller's variables override those above.
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), {install / "ossmark", "--data-dir", dataFolder});
    words.insert(words.end(), flags.begin(), flags.end());
    return words;
}

bool RealGame::Shows(const std::string& screen, double withinSeconds) {
    size_t at = 0;
    const auto found = [&] { return (at = Output().find("Showing " + screen + "\n", seen)) != std::string::npos; };
    // The second `found()` catches a line logged just before the process ended. On failure `seen`
    // stays where it was.
    if (!Eventually([&] { return HasEnded() || found(); }, withinSeconds) || !found()) return false;
    seen = at + 1;
    return true;
}

void RealGame::Await(const std::string& screen) {
    if (!Shows(screen)) throw std::runtime_error(screen + " was not shown:\n" + Output());
}

void RealGame::Repeat(const std::function<void()>& input, const std::string& screen) {
    for (int tries = 0; tries < 8; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        input();
        if (Shows(screen, 15)) return;
    }
    throw std::runtime_error(screen + " was not shown:\n" + Output());
}

void RealGame::ExpectCleanExitOn(int signal) {
    Signal(signal);
    EXPECT_EQ(Wait(), 0) << Output();
    EXPECT_EQ(Output().find("error: "), std::string::npos) << Output();
}

void RealGame::ExpectRefusal(const std::string& reason) {
    EXPECT_EQ(Wait(), 1);
    const std::string output = Output();
    EXPECT_NE(output.find(reason), std::string::npos) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

}  // namespace ossmark
