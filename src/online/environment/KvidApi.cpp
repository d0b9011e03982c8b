#include "online/environment/KvidApi.h"

#include "base/Strings.h"
#include "online/client/ClientUtils.h"

namespace ossmark::online {

std::string WireName(DeviceTypes type) {
    return ToLower(EnumName(type));
}

RequestOptions AssignGlobalIdRequest::ToRequestOptions() const {
    RequestOptions options;
    options.headerParameters.Add("Accept", "text/_*");
    options.queryParameters.Add("source", Required(source, "Source", "AssignGlobalIdRequest"));
    const auto add = [&](const std::string& key, const auto& value) {
        if (ClientUtils::IsValid(value)) options.queryParameters.Add(key, ClientUtils::ParameterToString(*value));
    };
    add("device_type", deviceType);
    add("device_version", deviceVersion);
    add("idfa", idfa);
    add("idfv", idfv);
    add("hdidfv", hdidfv);
    add("client_id", clientId);
    add("global_device_id", globalDeviceId);
    add("gaid", gaid);
    return options;
}

std::string AssignGlobalIdRequest::ToString() const {
    std::vector<std::string> members;
    const RequestOptions options = ToRequestOptions();
    for (const auto& [key, values] : options.queryParameters) members.push_back(key + ": " + values.front());
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

std::string KvidApi::AssignGlobalIdAsync(const AssignGlobalIdRequest& request, const Cancellation& cancellation) const {
    std::string id = Accept("AssignGlobalId", AssignGlobalIdWithHttpInfoAsync(request, cancellation)).value_or("");
    if (Trim(id).empty()) {
        throw ApiException(ApiException::noUsableAnswer, "Error calling AssignGlobalId: the answer holds no device id");
    }
    return id;
}

ApiResponse<std::string> KvidApi::AssignGlobalIdWithHttpInfoAsync(const AssignGlobalIdRequest& request,
                                                                  const Cancellation& cancellation) const {
    return client.PostAsync<std::string>("/assign_global_id/", request.ToRequestOptions(), configuration, cancellation);
}

}  // namespace ossmark::online
