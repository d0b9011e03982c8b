#include "online/telemetry/OnlineParameters.h"

#include <fmt/format.h>

#include "engine/host/Host.h"
#include "foundation/BuildSettings.h"
#include "online/component/DeviceIdentity.h"

namespace ossmark {

OnlineParameters::OnlineParameters(const BuildSettings& settings, const Host& host)
    : settings(settings), deviceUniqueIdentifier(online::DeviceUniqueIdentifier(host.DataFolder())) {}

const std::string& OnlineParameters::Version() const {
    return settings.version;
}

std::string OnlineParameters::ClientIdAndroid() const {
    return fmt::format("{}:{}:{}:{}:android:googleplay", gamespace, pid, kriAndroid, Version());
}

std::string OnlineParameters::ClientIdiOS() const {
    return fmt::format("{}:{}:{}:{}:ios:appstore", gamespace, pid, kriIOS, Version());
}

std::string OnlineParameters::AnonymousUserName() const {
    return online::GetHmacBase64(deviceUniqueIdentifier, settings.anonymousUserNameKey);
}

std::string OnlineParameters::AnonymousPassword() const {
    return online::GetHmacBase64(deviceUniqueIdentifier, settings.anonymousPasswordKey);
}

std::string OnlineParameters::AnonymousCredential() const {
    return online::AnonymousId(deviceUniqueIdentifier, settings.anonymousUserNameKey);
}

}  // namespace ossmark
