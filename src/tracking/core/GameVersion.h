#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ossmark::tracking {

/// The parts of a client id: "[game space:]product:game:version:platform:store".
struct GameVersion {
    /// A std::invalid_argument for a malformed id.
    static GameVersion FromString(std::string_view clientId);

    [[nodiscard]] bool IsValid() const;

    /// Empty when not valid.
    [[nodiscard]] std::string ClientId() const;

    std::string gameSpace;
    uint32_t productId = 0;
    uint32_t kri = 0;  ///< The game id.
    std::string version;
    std::string platform;
    std::string storeType;
};

}  // namespace ossmark::tracking
