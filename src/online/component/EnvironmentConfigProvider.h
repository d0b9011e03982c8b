#pragma once

#include "online/environment/EnvironmentConfig.h"

namespace ossmark::tracking {
class GlobalKeyValueStorage;
}

namespace ossmark::online {

/// The value set in which the online start-up keeps what it has learnt.
constexpr std::string_view gameCache = "gamecache";

class IEnvironmentConfigProvider {
public:
    virtual ~IEnvironmentConfigProvider() = default;
    virtual EnvironmentConfig GetConfigAsync(const std::string& clientId, const Cancellation& cancellation) = 0;
};

/// Asks the environment service, and remembers the datacenter in the game cache.
class DefaultEnvironmentConfigProvider final : public IEnvironmentConfigProvider {
public:
    DefaultEnvironmentConfigProvider(std::string endpoint, tracking::GlobalKeyValueStorage& store)
        : endpoint(std::move(endpoint)), store(store) {}

    EnvironmentConfig GetConfigAsync(const std::string& clientId, const Cancellation& cancellation) override;

private:
    std::string endpoint;
    tracking::GlobalKeyValueStorage& store;
};

}  // namespace ossmark::online
