#pragma once

#include <functional>
#include <string>

#include "base/Event.h"

namespace ossmark::tracking {

enum class ConnectivityStatus { Unknown = -1, NoConnection = 0, Wifi = 1, Bluetooth = 2, Ethernet = 3, Mobile = 4 };

/// What the host system says about the device. Safe on any thread; observers are called on a thread of the plugin's
/// choosing. Any text may be empty.
class DevicePlugin {
public:
    /// A permission of -1 is undetermined, 1 is authorized and any other is refused.
    using AdIdentifierObserver = std::function<void(int permission, std::string identifier)>;
    using ConnectivityObserver = std::function<void(ConnectivityStatus)>;

    virtual ~DevicePlugin() = default;

    [[nodiscard]] virtual std::string GetCountry() const = 0;
    [[nodiscard]] virtual std::string GetLanguage() const = 0;
    [[nodiscard]] virtual std::string GetModel() const = 0;
    [[nodiscard]] virtual std::string GetOsVersion() const = 0;
    [[nodiscard]] virtual std::string GetSimOperator() const = 0;
    [[nodiscard]] virtual bool IsAppEncrypted() const = 0;
    [[nodiscard]] virtual ConnectivityStatus GetConnectivityStatus() const = 0;

    /// Answers once.
    virtual void RefreshAdIdentifier(AdIdentifierObserver observer) = 0;

    /// Reports the present status and then every change, until the subscription ends.
    virtual Subscription StartConnectivity(ConnectivityObserver observer) = 0;
};

}  // namespace ossmark::tracking
