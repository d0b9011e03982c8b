#pragma once

#include <memory>

#include "base/Event.h"
#include "base/MainThread.h"
#include "tracking/device/DevicePlugin.h"

namespace ossmark::tracking {

/// The plugin's connectivity reports, brought to the main thread. Unknown until the first has arrived.
class Connectivity {
public:
    Connectivity(DevicePlugin& plugin, MainThread& mainThread);
    Connectivity(const Connectivity&) = delete;
    Connectivity& operator=(const Connectivity&) = delete;

    [[nodiscard]] ConnectivityStatus CurrentStatus() const { return cachedStatus; }

    Event<ConnectivityStatus> onConnectivityStatusChanged;

private:
    void SetCurrentStatus(ConnectivityStatus status);

    ConnectivityStatus cachedStatus = ConnectivityStatus::Unknown;
    Subscription postedReports;
    Subscription pluginReports;
};

}  // namespace ossmark::tracking
