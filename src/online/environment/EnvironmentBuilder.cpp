#include "online/environment/EnvironmentBuilder.h"

#include <nlohmann/json.hpp>

#include "online/environment/TrevikApi.h"

namespace ossmark::online {

EnvironmentBuilder::EnvironmentBuilder(std::string endpoint, std::string clientId,
                                       DatacenterDelegate datacenterDelegate)
    : clientId(std::move(clientId)),
      datacenterDelegate(std::move(datacenterDelegate)),
      configuration{std::move(endpoint)} {}

EnvironmentBuilder EnvironmentBuilder::WithDatacenterProvider(std::string endpoint, const std::string& clientId,
                                                              IDatacenterProvider& provider, Countries country) {
    return {std::move(endpoint), clientId,
            [clientId, &provider, country](const Configuration& configuration, const Cancellation& cancellation) {
                return GetDatacenterAsync(clientId, provider, country, configuration, cancellation);
            }};
}

std::string EnvironmentBuilder::GetDatacenterAsync(const std::string& clientId, IDatacenterProvider& provider,
                                                   Countries country, const Configuration& configuration,
                                                   const Cancellation& cancellation) {
    if (std::string remembered = provider.LoadAsync(cancellation); !remembered.empty()) return remembered;

    const auto datacenters = TrevikApi(configuration).ListDatacentersAsync({clientId, country}, cancellation);
    if (!datacenters) throw std::invalid_argument("The environment service answered with no list of datacenters");
    const auto preferred = std::ranges::find_if(*datacenters, &Datacenter::preferred);
    if (preferred == datacenters->end()) throw std::logic_error("The environment service prefers no datacenter");
    const std::string& name = Required(preferred->name, "Datacenter", "GetConfigRequest");
    provider.SaveAsync(name, cancellation);
    return name;
}

EnvironmentConfig EnvironmentBuilder::BuildAsync(const Cancellation& cancellation) const {
    const std::string datacenter = datacenterDelegate(configuration, cancellation);
    const auto answer = TrevikApi(configuration).GetConfigAsync({clientId, datacenter}, cancellation);
    if (!answer) throw std::invalid_argument("The environment service answered with no address map");

    EnvironmentConfig::AddressMap addresses;
    for (const auto& [key, value] : *answer) addresses[key] = value.is_string() ? value.get<std::string>() : "";
    return {std::move(addresses), datacenter, configuration};
}

}  // namespace ossmark::online
