#include <fcntl.h>
#include <fmt/core.h>

#include <csignal>

#include "app/CommandLine.h"
#include "app/Game.h"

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

void Play(const CommandLine& line) {
    BuildSettings settings = BuildSettings::Load();
    if (!line.settingsFile.empty()) OverrideSettings(settings, line.settingsFile);
    settings.cheats = line.cheats;
    const File claim = ClaimDataFolder(line.dataFolder);
    DesktopHost host(line.dataFolder, line.window);
    Game(host, std::move(settings)).Run();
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
        fmt::print(stderr, "ossmark: {}\n", error.what());
        return 1;
    }
}
