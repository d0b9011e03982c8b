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
        if (FindLeaseWaitGivenUp(error)) throw;
        throw std::runtime_error(fmt::format("--settings: {}", error.what()));
    }
}

/// None when a quit was asked for meanwhile, as it may be while a lease holds up a file.
std::optional<BuildSettings> ReadSettings(const CommandLine& line) {
    QuitSignals signals;
    BuildSettings settings = BuildSettings::Load();
    if (!line.settingsFile.empty()) OverrideSettings(settings, line.settingsFile);
    if (signals.Take()) return std::nullopt;
    return settings;
}

void Play(const CommandLine& line) {
    std::optional<BuildSettings> settings = ReadSettings(line);
    if (!settings) return;
    settings->cheats = line.cheats;
    const File claim = ClaimDataFolder(line.dataFolder);
    DesktopHost host(line.dataFolder, line.window);
    Game(host, std::move(*settings)).Run();
}

}  // namespace
}  // namespace ossmark

int main(int argumentCount, char** arguments) {
    // A file size limit, or a log whose reader has gone, is then a failed write, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto line = ossmark::CommandLine::Parse(argumentCount, arguments)) ossmark::Play(*line);
        return 0;
    } catch (const std::exception& error) {
        // A quit asked for while a lease held up a file at the start: it ends as a quit does, with nothing written.
        if (const ossmark::LeaseWaitGivenUp* givenUp = ossmark::FindLeaseWaitGivenUp(error)) {
            fmt::print(stderr, "ossmark: {}\n", givenUp->what());
            return 0;
        }
        fmt::print(stderr, "ossmark: {}\n", error.what());
        return 1;
    }
}
