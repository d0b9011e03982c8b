#include "tracking/core/GameVersion.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Strings.h"

namespace ossmark::tracking {

GameVersion GameVersion::FromString(std::string_view clientId) {
    std::vector<std::string_view> parts = Split(clientId, ':');
    if (parts.size() == 5) parts.insert(parts.begin(), "");
    if (parts.size() == 6) {
        const auto productId = ParseNumber<uint32_t>(parts[1]);
        const auto kri = ParseNumber<uint32_t>(parts[2]);
        using Text = std::string;
        if (productId && kri) return {Text(parts[0]), *productId, *kri, Text(parts[3]), Text(parts[4]), Text(parts[5])};
    }
    throw std::invalid_argument(fmt::format("Client ID string is malformed (id={})", clientId));
}

bool GameVersion::IsValid() const {
    return productId != 0 && kri != 0 && !version.empty() && !platform.empty() && !storeType.empty();
}

std::string GameVersion::ClientId() const {
    if (!IsValid()) return {};
    const std::string prefix = gameSpace.empty() ? "" : gameSpace + ':';
    return fmt::format("{}{}:{}:{}:{}:{}", prefix, productId, kri, version, platform, storeType);
}

}  // namespace ossmark::tracking
