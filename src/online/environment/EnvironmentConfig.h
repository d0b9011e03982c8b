#pragma once

#include <map>
#include <string>

#include "base/Url.h"
#include "online/client/RequestSender.h"

namespace ossmark::online {

enum class ServiceType { ZrsV2 = 8, Kvid = 11 };

std::string_view WireName(ServiceType service);

enum class ConfigStatus {
    None,
    MaintenanceBlock,
    MaintenanceNotice,
    Optional,
    OptionalWithWifi,
    UpgradeRequired,
    UpgradeRequiredWithWifi
};

namespace ConfigStatusParser {
ConfigStatus ParseStatus(std::string_view text);
}

/// The addresses of the services in one datacenter.
class EnvironmentConfig {
public:
    using AddressMap = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view statusKey = "status";

    /// `source` is the configuration that fetched the map.
    EnvironmentConfig(AddressMap config, std::string datacenter, Configuration source);

    /// Refuses an http address in a map that came over https.
    [[nodiscard]] Configuration CreateConfiguration(std::string_view serviceKey) const;
    [[nodiscard]] Configuration CreateConfiguration(ServiceType service) const;
    [[nodiscard]] Url GetServiceUri(ServiceType service) const;

    const std::string datacenter;
    const AddressMap config;
    const ConfigStatus status;

private:
    [[nodiscard]] const std::string& Entry(std::string_view key) const;

    const Configuration source;
};

}  // namespace ossmark::online
