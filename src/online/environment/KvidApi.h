#pragma once

#include "base/Enum.h"
#include "online/client/ApiClient.h"

namespace ossmark::online {

enum class DeviceTypes { Mac = 1, Ios, Android, W8, Wp8, W10, Win32, Blackberry, Tizen, Tvos, Nx };
OSSMARK_ENUM(DeviceTypes, Mac, Ios, Android, W8, Wp8, W10, Win32, Blackberry, Tizen, Tvos, Nx)

std::string WireName(DeviceTypes type);

/// What is missing is not sent; an empty text is.
struct AssignGlobalIdRequest {
    [[nodiscard]] RequestOptions ToRequestOptions() const;
    [[nodiscard]] std::string ToString() const;

    std::optional<std::string> source;
    std::optional<DeviceTypes> deviceType;
    std::optional<std::string> deviceVersion;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    std::optional<std::string> hdidfv;
    std::optional<std::string> clientId;
    std::optional<std::string> globalDeviceId;
    std::optional<std::string> gaid;
};

/// The device-id service, which gives every installation its global id (KVID).
class KvidApi final : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    /// The answer's whole body. An answer without an id is an ApiException, like any other failure.
    std::string AssignGlobalIdAsync(const AssignGlobalIdRequest& request, const Cancellation& cancellation) const;
    ApiResponse<std::string> AssignGlobalIdWithHttpInfoAsync(const AssignGlobalIdRequest& request,
                                                             const Cancellation& cancellation) const;
};

}  // namespace ossmark::online
