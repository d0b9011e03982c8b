#pragma once

#include <functional>

#include "online/environment/Countries.h"
#include "online/environment/EnvironmentConfig.h"

namespace ossmark::online {

/// Remembers the datacenter that was chosen.
class IDatacenterProvider {
public:
    virtual ~IDatacenterProvider() = default;

    /// Empty when there is none yet.
    virtual std::string LoadAsync(const Cancellation& cancellation) = 0;
    virtual void SaveAsync(const std::string& name, const Cancellation& cancellation) = 0;
};

using DatacenterDelegate = std::function<std::string(const Configuration&, const Cancellation&)>;

/// Picks a datacenter and asks the environment service at `endpoint` for its addresses.
class EnvironmentBuilder {
public:
    EnvironmentBuilder(std::string endpoint, std::string clientId, DatacenterDelegate datacenterDelegate);

    /// The provider must outlive the builder.
    static EnvironmentBuilder WithDatacenterProvider(std::string endpoint, const std::string& clientId,
                                                     IDatacenterProvider& provider, Countries country);

    /// The remembered datacenter, else the first that the service prefers.
    static std::string GetDatacenterAsync(const std::string& clientId, IDatacenterProvider& provider, Countries country,
                                          const Configuration& configuration, const Cancellation& cancellation);

    [[nodiscard]] EnvironmentConfig BuildAsync(const Cancellation& cancellation) const;

private:
    std::string clientId;
    DatacenterDelegate datacenterDelegate;
    Configuration configuration;
};

}  // namespace ossmark::online
