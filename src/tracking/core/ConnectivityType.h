#pragma once

namespace ossmark::tracking {

/// Stamped into every event. The values are the tracking server's codes.
enum class ConnectivityType {
    NoConnection = 152141,
    Wifi = 152142,
    Ethernet = 152143,
    Wimax = 152144,
    Mobile2G = 152145,
    Mobile3G = 152146,
    Mobile4G = 152147,
    Unknown = 152148,
    Bluetooth = 152150,
    Mobile = 160040,
    LocalAccess = 353606,
    LocalAndInternet = 386946,
};

enum class InternetReachabilityStatus { Unknown = 0, Reachable = 1, NotReachable = 2 };

constexpr InternetReachabilityStatus ToReachability(ConnectivityType connectivity) {
    switch (connectivity) {
        case ConnectivityType::Unknown: return InternetReachabilityStatus::Unknown;
        case ConnectivityType::NoConnection: return InternetReachabilityStatus::NotReachable;
        default: return InternetReachabilityStatus::Reachable;
    }
}

}  // namespace ossmark::tracking
