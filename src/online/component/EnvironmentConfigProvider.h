#pragma once

#include "online/environment/EnvironmentConfig.h"

namespace ossmark::tracking {
class GlobalKeyValueStorage;
class ValueSet;
}  // namespace ossmark::tracking

namespace ossmark::online {

/// The value set in which the online start-up keeps what it has learnt.
constexpr std::string_view gameCache = "gamecache";

/// Sets and saves what a service answered. What the store refuses is only not remembered for the next run.
void Remember(tracking::ValueSet cache, std::string_view key, const std::string& value);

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
