#pragma once

#include "tracking/device/DevicePlugin.h"

namespace ossmark::tracking {

/// Answers from Linux. A desktop has neither a carrier nor an advertising identifier, so the permission is refused.
class DesktopDevicePlugin final : public DevicePlugin {
public:
    [[nodiscard]] std::string GetCountry() const override;
    [[nodiscard]] std::string GetLanguage() const override;
    [[nodiscard]] std::string GetModel() const override;

    /// The kernel's version, as dotted numbers.
    [[nodiscard]] std::string GetOsVersion() const override;
    [[nodiscard]] std::string GetSimOperator() const override { return {}; }
    [[nodiscard]] bool IsAppEncrypted() const override { return false; }

    /// The kind of the best network interface that is up. Loopback alone counts as no connection.
    [[nodiscard]] ConnectivityStatus GetConnectivityStatus() const override;

    void RefreshAdIdentifier(AdIdentifierObserver observer) override { observer(0, {}); }
    Subscription StartConnectivity(ConnectivityObserver observer) override;
};

}  // namespace ossmark::tracking
