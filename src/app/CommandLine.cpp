/*
 * Turns the program's arguments into a CommandLine through CLI11. Option values are written
 * straight into the result during the parse, with --size passing through ParseSize on the way. The
 * default data folder is worked out last and only if none was given, so a run with --data-dir
 * needs neither environment variable.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/Strings.h"

namespace ossmark {
namespace {

Path DefaultDataFolder() {
    // A relative path is passed over, as the XDG base directory specification asks, and HOME is
    // tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / "ossmark";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/ossmark";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: give --data-dir");
}

}  // namespace

glm::ivec2 ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // Without an "x" the front and back are the same piece, so "1280" gives 1280 twice and only
    // the count of sides below rejects it. A side that is no number becomes 0, which is out of
    // range.
    const glm::ivec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    // Clamping alters a size with a side out of range: 9000x720 becomes 8192x720, differs and
    // throws.
    if (sides.size() != 2 || size != glm::clamp(size, 1, 8192)) {
        throw std::runtime_error(fmt::format("--size: \"{}\" is not WxH with sides from 1 to 8192", text));
    }
    return size;
}

std::optional<CommandLine> CommandLine::Parse(int argumentCount, const char* const* arguments) {
    // Declared before the app, whose options hold references into it.
    CommandLine line;
    CLI::App app("Ossmark: drive an armed car against waves of machine beasts.", "ossmark");
    app.add_option("--data-dir", line.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/ossmark)")
        ->type_name("DIR");
    app.add_option("--settings", line.settingsFile, "Overrides the keys of config/settings.yaml that it names")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { line.window.size = ParseSize(size); },
           "The window's size (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", line.window.fullscreen, "Fill the screen");
    app.add_flag("--cheats", line.cheats, "Offer the cheat and debug views");
    app.set_version_flag("--version", "Ossmark " OSSMARK_VERSION);
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::Success& answer) {
        // Prints the help or the version. Real parse errors are not caught here and reach main,
        // which exits with 1.
        app.exit(answer);
        return std::nullopt;
    }
    if (line.dataFolder.empty()) line.dataFolder = DefaultDataFolder();
    return line;
}

}  // namespace ossmark
