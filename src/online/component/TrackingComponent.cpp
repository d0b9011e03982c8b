#include "online/component/TrackingComponent.h"

#include "online/component/OnlineEnvironmentInitializer.h"
#include "tracking/pipeline/Tracker.h"
#include "tracking/policy/PolicyGroup.h"
#include "tracking/policy/TrackerExtensions.h"

namespace ossmark::online {

using tracking::ConnectivityStatus;

namespace {

bool IsLoopback(std::string_view endpoint) {
    const std::optional<Url> url = Url::Parse(endpoint);
    return url && url->IsLoopback();
}

tracking::NetworkReachability ToReachability(ConnectivityStatus status) {
    using enum tracking::NetworkReachability;
    if (status == ConnectivityStatus::NoConnection) return NotReachable;
    return status == ConnectivityStatus::Mobile ? ReachableViaCarrierDataNetwork : ReachableViaLocalAreaNetwork;
}

}  // namespace

TrackingComponent::TrackingComponent(TrackingHost application)
    : host(std::move(application)), servicesAreLocal(IsLoopback(host.environmentEndpoint)) {}

TrackingComponent::~TrackingComponent() = default;

void TrackingComponent::Initialize(std::unique_ptr<OnlineEnvironmentInitializer> onlineInitializer) {
    FollowConnectivity();
    initializer = std::move(onlineInitializer);
    initializer->SetComponent(*this);
    initializer->Resume();
}

void TrackingComponent::StampReachability() {
    ConnectivityStatus status = connectivity.CurrentStatus();
    if (status == ConnectivityStatus::Unknown) status = host.device.GetConnectivityStatus();
    tracking::SetConnectivityType(*tracker, ToReachability(TowardsServices(status)));
}

void TrackingComponent::RunActionOnMainThread(std::function<void()> action) {
    const std::scoped_lock lock(actionsMutex);
    if (action) dispatchedActions.push_back(std::move(action));
}

void TrackingComponent::OnFrame() {
    while (const std::function<void()> action = TakeAction()) {
        try {
            action();
        } catch (const std::exception&) {
            // Whoever posted it is not there to be told.
        }
    }
}

void TrackingComponent::OnApplicationPause(bool paused) {
    if (paused) {
        connectivityChanges.Reset();
        initializer->Suspend();
        tracker->Suspend();
        return;
    }
    adIdentifiers.RefreshStatus();
    const auto [name, value] = AdvertisingField();
    tracker->OnlineEnvironment().SetMutablePayloadField(name, value);
    FollowConnectivity();
    tracker->Resume();
    initializer->Resume();
}

void TrackingComponent::SetKvid(std::string value) {
    kvid = std::move(value);
    onKvidRefreshed.Raise(kvid);
}

void TrackingComponent::FollowConnectivity() {
    const auto apply = [this](ConnectivityStatus status) {
        tracking::SetConnectivityType(*tracker, TowardsServices(status));
    };
    apply(connectivity.CurrentStatus());
    connectivityChanges = connectivity.onConnectivityStatusChanged.Subscribe(apply);
}

/// Services on this very machine can be reached without a network, and the tracker would not even try.
ConnectivityStatus TrackingComponent::TowardsServices(ConnectivityStatus status) const {
    return servicesAreLocal && status == ConnectivityStatus::NoConnection ? ConnectivityStatus::Unknown : status;
}

std::pair<std::string_view, tracking::Value> TrackingComponent::AdvertisingField() const {
    return {
        identifiers.AdvertisingType() == tracking::AdvertisingIdentifierType::IDFA ? "idfa" : "gaid",
        identifiers.IsAdvertisingIdentifierValid() ? tracking::Value(identifiers.Advertising()) : tracking::Value()};
}

std::function<void()> TrackingComponent::TakeAction() {
    const std::scoped_lock lock(actionsMutex);
    if (dispatchedActions.empty()) return {};
    std::function<void()> action = std::move(dispatchedActions.front());
    dispatchedActions.pop_front();
    return action;
}

}  // namespace ossmark::online
