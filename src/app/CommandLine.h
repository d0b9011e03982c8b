#pragma once

#include <optional>

#include "base/Files.h"
#include "engine/host/DesktopHost.h"

namespace ossmark {

struct CommandLine {
    /// None when --help or --version has been answered. A bad flag throws.
    static std::optional<CommandLine> Parse(int argumentCount, const char* const* arguments);

    Path dataFolder;
    Path settingsFile;
    WindowOptions window{"Ossmark"};
    bool cheats = false;
};

/// "1280x720". Throws unless both are whole numbers from 1 to 8192.
glm::ivec2 ParseSize(std::string_view text);

}  // namespace ossmark
