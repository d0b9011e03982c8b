/*
 * Declares the helpers that carry network state and vendor identifiers from the host's types to
 * the tracking ones.
 */
#pragma once

#include "tracking/core/ConnectivityType.h"
#include "tracking/device/DevicePlugin.h"
#include "tracking/device/Identifiers.h"

namespace ossmark::tracking {

// Declared by name, since references are enough here; a caller that uses the returned
// configuration needs its full definition.
class OnlineConfiguration;
class Tracker;

/// The host's coarse view of the network.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

ConnectivityType ToConnectivityType(ConnectivityStatus status);
void SetConnectivityType(Tracker& tracker, ConnectivityStatus status);
// Chosen by the argument's enum type. Both are scoped enums, so a plain number selects neither
// overload.
void SetConnectivityType(Tracker& tracker, NetworkReachability reachability);

OnlineConfiguration& WithVendorIdentifier(OnlineConfiguration& configuration, const Identifiers& identifiers);
OnlineConfiguration& WithVendorIdentifier(OnlineConfiguration& configuration, VendorIdentifierType type,
                                          std::string_view identifier);

}  // namespace ossmark::tracking
