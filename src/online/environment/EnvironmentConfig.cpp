#include "online/environment/EnvironmentConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ossmark::online {

std::string_view WireName(ServiceType service) {
    switch (service) {
        case ServiceType::ZrsV2: return "zrsv2";
        case ServiceType::Kvid: return "kvid";
    }
    return {};
}

ConfigStatus ConfigStatusParser::ParseStatus(std::string_view text) {
    constexpr std::array names{"none",
                               "maintenance_block",
                               "maintenance_notice",
                               "optional",
                               "optional_with_wifi",
                               "upgrade_required",
                               "upgrade_required_with_wifi"};
    const auto name = std::ranges::find(names, text);
    if (name == names.end()) throw std::invalid_argument(fmt::format("Invalid status format : {}", text));
    return static_cast<ConfigStatus>(name - names.begin());
}

EnvironmentConfig::EnvironmentConfig(AddressMap config, std::string datacenter, Configuration source)
    : datacenter(std::move(datacenter)),
      config(std::move(config)),
      status(ConfigStatusParser::ParseStatus(Entry(statusKey))),
      source(std::move(source)) {}

Configuration EnvironmentConfig::CreateConfiguration(std::string_view serviceKey) const {
    const std::string& address = Entry(serviceKey);
    const std::optional<Url> from = Url::Parse(source.basePath);
    const std::optional<Url> to = Url::Parse(address);
    if (from && to && !from->MayLeadTo(*to)) {
        throw std::invalid_argument(fmt::format("The address of \"{}\" leads from https to http", serviceKey));
    }
    return {address, source.requestSender};
}

Configuration EnvironmentConfig::CreateConfiguration(ServiceType service) const {
    return CreateConfiguration(WireName(service));
}

Url EnvironmentConfig::GetServiceUri(ServiceType service) const {
    if (std::optional<Url> url = Url::Parse(CreateConfiguration(service).basePath)) return *url;
    throw std::invalid_argument(
        fmt::format("The address of \"{}\" is no absolute http or https address", WireName(service)));
}

const std::string& EnvironmentConfig::Entry(std::string_view key) const {
    const auto entry = config.find(key);
    if (entry == config.end()) throw std::out_of_range(fmt::format("The address map has no \"{}\"", key));
    return entry->second;
}

}  // namespace ossmark::online
