#pragma once

#include "online/client/ApiClient.h"
#include "online/environment/TrevikRecords.h"

namespace ossmark::online {

struct GetConfigRequest {
    [[nodiscard]] RequestOptions ToRequestOptions() const;

    std::optional<std::string> clientId;
    std::optional<std::string> datacenter;
};

struct ListDatacentersRequest {
    [[nodiscard]] RequestOptions ToRequestOptions() const;

    std::optional<std::string> clientId;
    Countries country{};
    std::string overrideIpGeolocation;
};

/// The environment service: the datacenters that serve a game, and the addresses of the services in each.
class TrevikApi final : public ServiceApi {
public:
    using ConfigMap = std::map<std::string, Json>;
    using Datacenters = std::vector<Datacenter>;
    using ServiceApi::ServiceApi;

    std::optional<ConfigMap> GetConfigAsync(const GetConfigRequest& request, const Cancellation& cancellation) const;
    ApiResponse<ConfigMap> GetConfigWithHttpInfoAsync(const GetConfigRequest& request,
                                                      const Cancellation& cancellation) const;
    std::optional<Datacenters> ListDatacentersAsync(const ListDatacentersRequest& request,
                                                    const Cancellation& cancellation) const;
    ApiResponse<Datacenters> ListDatacentersWithHttpInfoAsync(const ListDatacentersRequest& request,
                                                              const Cancellation& cancellation) const;
};

}  // namespace ossmark::online
