#pragma once

#include <cstdint>
#include <string>

#include "base/Files.h"

namespace ossmark {

/// What config/settings.yaml holds, and how this run was started. None of the keys and passwords may be logged.
struct BuildSettings {
    /// The shipped settings.
    static BuildSettings Load();

    /// Takes the keys that the file names. A ContentError names a wrong one, without its value. A file that the user
    /// names may be a stream.
    void Override(const Path& file, FileKind kind = FileKind::Regular);

    std::string savePassword;
    uint32_t storageKeySeed = 0;
    std::string anonymousUserNameKey;
    std::string anonymousPasswordKey;
    std::string anonymousIdKey;
    std::string environmentEndpoint;
    std::string customerCareEndpoint;

    std::string version;
    bool cheats = false;
};

}  // namespace ossmark
