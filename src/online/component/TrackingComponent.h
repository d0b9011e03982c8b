#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "online/component/TrackingHost.h"
#include "tracking/core/Value.h"
#include "tracking/device/AdIdentifierProvider.h"
#include "tracking/device/Connectivity.h"
#include "tracking/device/Identifiers.h"
#include "tracking/policy/KeyValueStorage.h"

namespace ossmark::tracking {
class PolicyGroup;
class Tracker;
}  // namespace ossmark::tracking

namespace ossmark::online {

class OnlineEnvironmentInitializer;

/// The tracker with all that keeps it going in an application: the automatic events, the device's identifiers and
/// connectivity, and the online start-up. Made by a TrackingComponentBuilder; main thread only.
class TrackingComponent {
public:
    explicit TrackingComponent(TrackingHost host);
    ~TrackingComponent();

    [[nodiscard]] tracking::Tracker& Tracker() const { return *tracker; }

    /// The global device id; empty until the first registration.
    [[nodiscard]] const std::string& Kvid() const { return kvid; }

    /// Sets the tracker's connectivity type to the coarse one: none, mobile or Wi-Fi.
    void StampReachability();

    /// Safe on any thread. An action that fails is dropped.
    void RunActionOnMainThread(std::function<void()> action);

    void OnFrame();
    void OnApplicationPause(bool paused);

    const TrackingHost host;
    tracking::GlobalKeyValueStorage store{host.dataFolder};
    tracking::AdIdentifierProvider adIdentifiers{host.device, host.mainThread};
    const tracking::Identifiers identifiers{host.deviceUniqueIdentifier, adIdentifiers};

    /// Raised each time the device id is set, also to the value that it had.
    Event<const std::string&> onKvidRefreshed;

private:
    friend class OnlineEnvironmentInitializer;
    friend class TrackingComponentBuilder;

    void Initialize(std::unique_ptr<OnlineEnvironmentInitializer> onlineInitializer);
    void SetKvid(std::string value);
    void FollowConnectivity();
    [[nodiscard]] tracking::ConnectivityStatus TowardsServices(tracking::ConnectivityStatus status) const;
    [[nodiscard]] std::pair<std::string_view, tracking::Value> AdvertisingField() const;
    std::function<void()> TakeAction();

    const bool servicesAreLocal;
    std::string kvid;
    std::mutex actionsMutex;
    std::deque<std::function<void()>> dispatchedActions;
    tracking::Connectivity connectivity{host.device, host.mainThread};
    Subscription connectivityChanges;
    std::unique_ptr<tracking::Tracker> tracker;
    std::unique_ptr<tracking::PolicyGroup> trackerPolicyGroup;
    std::unique_ptr<OnlineEnvironmentInitializer> initializer;
};

}  // namespace ossmark::online
