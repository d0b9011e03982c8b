#include "online/environment/TrevikApi.h"

#include <nlohmann/json.hpp>

#include "online/client/ClientUtils.h"

namespace ossmark::online {

RequestOptions GetConfigRequest::ToRequestOptions() const {
    RequestOptions options;
    options.pathParameters["clientId"] = Required(clientId, "ClientId", "GetConfigRequest");
    options.pathParameters["datacenter"] = Required(datacenter, "Datacenter", "GetConfigRequest");
    options.headerParameters.Add("Accept", "application/json");
    return options;
}

RequestOptions ListDatacentersRequest::ToRequestOptions() const {
    RequestOptions options;
    options.pathParameters["clientId"] = Required(clientId, "ClientId", "ListDatacentersRequest");
    options.queryParameters.Add(ClientUtils::ParameterToMultiMap("", "country", country));
    if (!overrideIpGeolocation.empty()) options.queryParameters.Add("override_ip_geolocation", overrideIpGeolocation);
    options.headerParameters.Add("Accept", "application/json");
    return options;
}

std::optional<TrevikApi::ConfigMap> TrevikApi::GetConfigAsync(const GetConfigRequest& request,
                                                              const Cancellation& cancellation) const {
    return Accept("GetConfig", GetConfigWithHttpInfoAsync(request, cancellation));
}

ApiResponse<TrevikApi::ConfigMap> TrevikApi::GetConfigWithHttpInfoAsync(const GetConfigRequest& request,
                                                                        const Cancellation& cancellation) const {
    return client.GetAsync<ConfigMap>("/v1/config/{clientId}/datacenters/{datacenter}/urls", request.ToRequestOptions(),
                                      configuration, cancellation);
}

std::optional<TrevikApi::Datacenters> TrevikApi::ListDatacentersAsync(const ListDatacentersRequest& request,
                                                                      const Cancellation& cancellation) const {
    return Accept("ListDatacenters", ListDatacentersWithHttpInfoAsync(request, cancellation));
}

ApiResponse<TrevikApi::Datacenters> TrevikApi::ListDatacentersWithHttpInfoAsync(
    const ListDatacentersRequest& request, const Cancellation& cancellation) const {
    return client.GetAsync<Datacenters>("/v1/config/{clientId}/datacenters", request.ToRequestOptions(), configuration,
                                        cancellation);
}

}  // namespace ossmark::online
