#include <fcntl.h>
#include <fmt/core.h>

#include <csignal>
#include <optional>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/host/QuitSignals.h"

namespace ossmark {
namespace {

/// Makes the folder and keeps other games out of it for as long as the result lives.
File ClaimDataFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    File claim(folder, O_RDONLY | O_DIRECTORY);
    if (!claim.TryLock()) throw std::runtime_error(fmt::format("Another game is using {}", folder.string()));
    return claim;
}

/// The user may name a pipe, as `<(command)` does.
void OverrideSettings(BuildSettings& settings, const Path& file) {
    try {
        settings.Override(file, FileKind::RegularOrStream);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("--settings: {}", error.what()));
    }
}

/// While a signal is a quit, which ends every wait for them.
BuildSettings ReadSettings(const CommandLine& line) {
    const QuitSignals signals;
    BuildSettings settings = BuildSettings::Load();
    if (!line.settingsFile.empty()) OverrideSettings(settings, line.settingsFile);
    return settings;
}

/// The exit status of a quit whose save failed, so that the progress of the run is known to be lost.
constexpr int unsavedExitStatus = 3;

int Play(const CommandLine& line) {
    BuildSettings settings = ReadSettings(line);
    if (Quitting::HasBegun()) return 0;
    settings.cheats = line.cheats;
    // Until the game reads what it would write, a signal ends it at once, as it ends other programs: nothing is lost,
    // and the waits inside the libraries of the display and the sound device, such as for the file that XAUTHORITY
    // names or for the machine's id, hear no quit. From then on until the game has ended and written its files, the
    // signals are a quit.
    std::optional<QuitSignals> signals;
    const File claim = ClaimDataFolder(line.dataFolder);
    DesktopHost host(line.dataFolder, line.window);
    Game game(host, std::move(settings));
    signals.emplace();
    game.OpenProject();
    return game.Run() ? 0 : unsavedExitStatus;
}

}  // namespace
}  // namespace ossmark

int main(int argumentCount, char** arguments) {
    // A file size limit, or a log whose reader has gone, is then a failed write, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto line = ossmark::CommandLine::Parse(argumentCount, arguments);
        return line ? ossmark::Play(*line) : 0;
    } catch (const ossmark::QuitEndedWait& ended) {
        // As at the start, while a lease holds up a file: nothing was written in place of what it left unread.
        fmt::print(stderr, "ossmark: {}\n", ended.what());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ossmark: {}\n", error.what());
        return 1;
    }
}
