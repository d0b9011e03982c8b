#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/Process.h"

namespace ossmark {

using Words = std::vector<std::string>;

/// The game's own executable, without a sound device, followed through its log.
class RealGame : public Process {
public:
    RealGame(const std::string& display, const Path& dataFolder, const Words& flags = {}, const Words& environment = {})
        : Process(Command(display, dataFolder, flags, environment)) {}
    explicit RealGame(const Words& command) : Process(command) {}

    /// The game with `--settings` naming a pipe that a shell fills with the text, as `<(command)` does.
    static Words WithSettingsPipe(const std::string& text, const Words& game);

    /// The game with `--settings` naming a pipe that a shell fills with the output of `script`, which finds `text`
    /// in `$text`.
    static Words WithSettingsFrom(const std::string& script, const std::string& text, const Words& game);

    /// The game in the folder `install`.
    static Words Command(const std::string& display, const Path& dataFolder, const Words& flags,
                         const Words& environment, const Path& install = ExecutableFolder());

    /// Whether the log tells of this screen after the one that was last seen.
    bool Shows(const std::string& screen, double withinSeconds = 120);

    void Await(const std::string& screen);
    /// Input can come before a window has slid into place, so it is repeated until it has its effect: the screen is
    /// shown.
    void Repeat(const std::function<void()>& input, const std::string& screen);
    void ExpectCleanExitOn(int signal);
    void ExpectRefusal(const std::string& reason);

private:
    size_t seen = 0;
};

}  // namespace ossmark
