/*
 * Feeds the tracker and its configuration with values in the host's own terms. Connectivity
 * arrives either as a ConnectivityStatus, which is converted first, or as the coarser
 * NetworkReachability, which is mapped directly; both end in Tracker::SetConnectivityType. Vendor
 * identifiers take a similar path: the overload for Identifiers unpacks the type and the text, and
 * the other one picks the configuration's setter.
 */
#include "tracking/policy/TrackerExtensions.h"

#include "tracking/pipeline/Tracker.h"

namespace ossmark::tracking {

// A status without a case here, including a number outside the enum, becomes Unknown.
ConnectivityType ToConnectivityType(ConnectivityStatus status) {
    switch (status) {
        case ConnectivityStatus::NoConnection: return ConnectivityType::NoConnection;
        case ConnectivityStatus::Wifi: return ConnectivityType::Wifi;
        case ConnectivityStatus::Bluetooth: return ConnectivityType::Bluetooth;
        case ConnectivityStatus::Ethernet: return ConnectivityType::Ethernet;
        case ConnectivityStatus::Mobile: return ConnectivityType::Mobile;
        default: return ConnectivityType::Unknown;
    }
}

void SetConnectivityType(Tracker& tracker, ConnectivityStatus status) {
    tracker.SetConnectivityType(ToConnectivityType(status));
}

// Has no default: a value outside the three leaves the tracker with the type it had. A local
// network counts as Wifi, so Ethernet and Bluetooth can be reported through the other overload but
// not through this one.
void SetConnectivityType(Tracker& tracker, NetworkReachability reachability) {
    using enum NetworkReachability;
    switch (reachability) {
        case NotReachable: return tracker.SetConnectivityType(ConnectivityType::NoConnection);
        case ReachableViaCarrierDataNetwork: return tracker.SetConnectivityType(ConnectivityType::Mobile);
        case ReachableViaLocalAreaNetwork: return tracker.SetConnectivityType(ConnectivityType::Wifi);
    }
}

OnlineConfiguration& WithVendorIdentifier(OnlineConfiguration& configuration, const Identifiers& identifiers) {
    return WithVendorIdentifier(configuration, identifiers.VendorType(), identifiers.Vendor());
}

// Whatever is not IDFV goes to WithHDIDFV, so a further VendorIdentifierType would land there too
// unless it gets its own branch.
OnlineConfiguration& WithVendorIdentifier(OnlineConfiguration& configuration, VendorIdentifierType type,
                                          std::string_view identifier) {
    return type == VendorIdentifierType::IDFV ? configuration.WithIDFV(identifier)
                                              : configuration.WithHDIDFV(identifier);
}

}  // namespace ossmark::tracking
