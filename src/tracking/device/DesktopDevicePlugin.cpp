/*
 * Answers questions about the device from the environment, uname, sysfs and the list of network
 * interfaces. Connectivity is watched on a thread of its own, which reads the whole state, reports
 * it if it differs from the last report, and then sleeps until the kernel announces a change or
 * the watch is cancelled. The announcements only wake the thread; their content is not used.
 */
#include "tracking/device/DesktopDevicePlugin.h"

#include <ifaddrs.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "base/Cancellation.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace ossmark::tracking {
namespace {

struct Locale {
    std::string language;
    std::string country;
};

/// From a name such as "en_GB.UTF-8". The locales "C" and "POSIX" have neither language nor country.
Locale UserLocale() {
    // In the order in which the C library ranks them for messages; the first that is set and not
    // empty decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view name = value;
        // "en_GB.UTF-8" is cut to "en_GB" and gives "en" and "GB"; "de" has one piece and so no
        // country.
        const std::vector<std::string_view> pieces = Split(name.substr(0, name.find_first_of(".@")), '_');
        // Ends the search, so LC_ALL=C hides a LANG of en_GB.
        if (pieces[0] == "C" || pieces[0] == "POSIX") break;
        return {std::string(pieces[0]), std::string(pieces.size() > 1 ? pieces[1] : "")};
    }
    return {};
}

utsname Kernel() {
    // Zeroed, so the texts are empty if uname fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

bool IsConnected(const ifaddrs& interface) {
    // All three flags are masked but only two expected, so a loopback interface fails the
    // comparison even when it is up.
    const bool running = (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    // The address may be null. An interface without an IP address does not count as connected.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return running && (family == AF_INET || family == AF_INET6);
}

// Goes by the usual Linux interface names first, then by the directory that sysfs has for wireless
// interfaces. If that lookup fails, the interface counts as Ethernet.
ConnectivityStatus KindOf(std::string_view interface) {
    if (interface.starts_with("ww")) return ConnectivityStatus::Mobile;
    if (interface.starts_with("bnep")) return ConnectivityStatus::Bluetooth;
    std::error_code ignored;
    const bool wireless = std::filesystem::exists(Path("/sys/class/net") / interface / "wireless", ignored);
    return wireless ? ConnectivityStatus::Wifi : ConnectivityStatus::Ethernet;
}

ConnectivityStatus ReadConnectivity() {
    ifaddrs* interfaces = nullptr;
    // A failed query is Unknown, which is different from a list without a connected interface.
    if (getifaddrs(&interfaces) != 0) return ConnectivityStatus::Unknown;
    std::vector<ConnectivityStatus> kinds;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        // The list has an entry for each address, so one interface can add its kind twice; that
        // does not affect the search below.
        if (IsConnected(*interface)) kinds.push_back(KindOf(interface->ifa_name));
    }
    freeifaddrs(interfaces);

    // Bridges and tunnels pass for Ethernet, so it comes last.
    using enum ConnectivityStatus;
    constexpr ConnectivityStatus precedence[] = {Wifi, Mobile, Bluetooth, Ethernet};
    // Searches in the order of precedence, not of the interfaces: Ethernet and Wifi together give
    // Wifi.
    const auto* best = std::ranges::find_first_of(precedence, kinds);
    return best == std::end(precedence) ? NoConnection : *best;
}

/// The kernel's announcements of links and addresses that come and go.
class NetworkChanges {
public:
    NetworkChanges() {
        const sockaddr_nl groups{.nl_family = AF_NETLINK,
                                 .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
        // If the socket could not be opened, its descriptor is -1 and bind fails too, so this
        // covers both descriptors.
        listening = wake >= 0 && bind(announcements, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) == 0;
    }

    NetworkChanges(const NetworkChanges&) = delete;
    NetworkChanges& operator=(const NetworkChanges&) = delete;

    ~NetworkChanges() {
        close(announcements);
        close(wake);
    }

    /// False when cancelled, or when the kernel does not let us listen.
    bool Await(const Cancellation& cancellation) const {
        if (!listening) return false;
        // Runs at once if cancellation came earlier, so the poll below cannot miss it. The wake
        // counter is not read back and stays readable.
        const std::stop_callback interrupt(cancellation, [this] { eventfd_write(wake, 1); });
        pollfd sources[] = {{announcements, POLLIN}, {wake, POLLIN}};
        if (TEMP_FAILURE_RETRY(poll(sources, std::size(sources), -1)) < 0) return false;
        // Empties the queue without blocking, so that a burst of announcements leads to one new
        // reading. A message longer than the buffer is cut, which does no harm here.
        for (char unread[256]; recv(announcements, unread, sizeof unread, MSG_DONTWAIT) > 0;) {
        }
        return !cancellation.stop_requested();
    }

private:
    const int announcements = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    const int wake = eventfd(0, EFD_CLOEXEC);
    bool listening;
};

void WatchConnectivity(const Cancellation& cancellation, const DevicePlugin::ConnectivityObserver& observer) {
    // Opened before the first reading, so a change between reading and waiting is queued and not
    // lost.
    const NetworkChanges changes;
    std::optional<ConnectivityStatus> reported;
    do {
        const ConnectivityStatus status = ReadConnectivity();
        // Nothing has been reported at first, so the first status goes out even if it is Unknown.
        if (status != reported) observer(status);
        reported = status;
    } while (changes.Await(cancellation));
}

}  // namespace

std::string DesktopDevicePlugin::GetCountry() const {
    return UserLocale().country;
}

std::string DesktopDevicePlugin::GetLanguage() const {
    return UserLocale().language;
}

std::string DesktopDevicePlugin::GetModel() const {
    try {
        // Where the product name cannot be read, the machine's architecture stands in, such as
        // "x86_64".
        return std::string(Trim(ReadTextFile("/sys/class/dmi/id/product_name", 4096)));
    } catch (const std::system_error&) {
        return Kernel().machine;
    }
}

std::string DesktopDevicePlugin::GetOsVersion() const {
    const std::string release = Kernel().release;
    // "6.8.0-45-generic" becomes "6.8.0".
    return release.substr(0, release.find_first_not_of("0123456789."));
}

ConnectivityStatus DesktopDevicePlugin::GetConnectivityStatus() const {
    return ReadConnectivity();
}

Subscription DesktopDevicePlugin::StartConnectivity(ConnectivityObserver observer) {
    // The thread passes its own stop token as the first argument. When its last owner lets go, it
    // is asked to stop and then joined, so that waits for an observer call in progress.
    return Subscription(std::make_shared<std::jthread>(WatchConnectivity, std::move(observer)));
}

}  // namespace ossmark::tracking
