#pragma once

#include "tracking/policy/CommerceCodes.h"
#include "tracking/policy/UserDemographicsInfo.h"

/// Events and codes that the tracking server keeps for this game, and that the game does not send.
namespace ossmark::telemetry {

enum class Connectivity {
    _2GConnectivity = 152145,
    _3GConnectivity = 152146,
    _4GConnectivity = 152147,
    BluetoothConnectivity = 152150,
    CellularNetwork = 393649,
    EthernetConnectivity = 152143,
    LocalAccessConnectivity = 353606,
    LocalAndInternetAccess = 386946,
    MobileConnectivity = 160040,
    NoConnectivity = 152141,
    OfflineMode = 100067,
    OnlineMode = 100068,
    UnknownConnectivity = 152148,
    WifiConnectivity = 152142,
    WimaxConnectivity = 152144,
};

enum class CrashDetection { No = 100006, Yes = 100005 };

enum class LaunchType {
    FirstLaunchEmulator = 343551,
    FirstLaunch = 100002,
    Launch = 100003,
    LaunchEmulator = 343555,
    LaunchFromPn = 100007,
    LaunchAfterDeviceRestart = 106370,
    LaunchAfterDeviceRestartFromEmulator = 350116,
    Resume = 100004,
    ResumeEmulator = 343557,
    ResumeFromPn = 100008,
};

enum class LimitAdTracking { AdTrackingAllowed = 234359, AdTrackingDisabled = 234361, AdTrackingProcessing = 234360 };

using tracking::AdsInteraction;
using tracking::AdType;
using tracking::IapAction;
using tracking::InterruptReason;
using tracking::Provider;
using tracking::Screen;
using tracking::UserDemographicsInfo;
using tracking::UserGender;

template <int32_t id, tracking::EventPriority priority = tracking::EventPriority::Normal>
struct ReservedEvent final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override { return {.typeId = id, .priority = priority}; }
};

struct IAPPackPurchased final : tracking::UserEvent {
    [[nodiscard]] tracking::EventDescription Describe() const override {
        return {.typeId = 51806,
                .priority = tracking::EventPriority::High,
                .fields = {{"2sp", storeCertificate, tracking::FieldMark::Encrypt}}};
    }

    std::string storeCertificate;
};

namespace OMZQOT {
using Errors = ReservedEvent<51885>;
using Launch_Resume = ReservedEvent<51856, tracking::EventPriority::High>;
using UsersDevice = ReservedEvent<51905>;
}  // namespace OMZQOT

namespace OMZqads {
using ViewAds = ReservedEvent<165062>;
}

namespace OMAdsManager {
using ViewAds = ReservedEvent<235901>;
}

namespace Ecomm {
using PartnerInstallNotification = ReservedEvent<167868>;
}

}  // namespace ossmark::telemetry
