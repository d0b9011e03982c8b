/*
 * Hands each plugin report over to the main thread, where the latest status is kept and listeners
 * hear of it if it differs from the one before. The plugin's thread only posts and does not touch
 * the cached status.
 */
#include "tracking/device/Connectivity.h"

#include "base/Log.h"

namespace ossmark::tracking {

Connectivity::Connectivity(DevicePlugin& plugin, MainThread& mainThread) {
    // A report that is still posted when this object ends finds no listener.
    const auto posted = std::make_shared<Event<ConnectivityStatus>>();
    postedReports = posted->Subscribe([this](ConnectivityStatus status) { SetCurrentStatus(status); });
    pluginReports = plugin.StartConnectivity(
        [&mainThread, posted](ConnectivityStatus status) { mainThread.Post([=] { posted->Raise(status); }); });
}

void Connectivity::SetCurrentStatus(ConnectivityStatus status) {
    if (status == cachedStatus) return;
    // Stored before the event, so a listener that asks for the current status gets the new one,
    // and an exception does not undo it.
    cachedStatus = status;
    try {
        onConnectivityStatusChanged.Raise(status);
    } catch (const std::exception& failure) {
        LogError("Connectivity status callback thrown an exception:\n{}", failure.what());
    }
}

}  // namespace ossmark::tracking
