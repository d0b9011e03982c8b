#pragma once

#include "tracking/policy/UserDemographicsInfo.h"

/// Events and codes that the tracking server keeps for this game, and that the game does not send.
namespace ossmark::telemetry {

enum class AdType {
    AdmobBanner = 234797,
    AdmobInterstitial = 234798,
    AdmobNativeAd = 234799,
    AdmobRewardVideo = 235928,
    Banner = 182344,
    Buddypack = 385224,
    FacebookBanner = 233462,
    FacebookInterstitial = 233463,
    FacebookNativeAd = 233464,
    IncentivizedVideo = 235910,
    Interstitial = 182345,
    NativeAd = 235909,
    Offerwall = 332840,
    Removed = 235908,
    Video = 182346,
    WelcomeScreen = 385225,
};

enum class AdsInteraction {
    AdInterrupted = 165064,
    CompleteVideoView = 226049,
    FinishedViewing = 165065,
    StartViewing = 165063
};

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

enum class IapAction { NewPurchase = 124735, Restore = 124736 };

enum class InterruptReason { AdClosed = 165089, AdPaused = 165088, ClickOnLink = 165090 };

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

enum class Provider {
    AdMob = 235905,
    Adcolony = 106799,
    Applovin = 343709,
    Burstly = 106800,
    Facebook = 235913,
    Flurry = 106798,
    Fyber = 384833,
    Quorvix = 119222,
    Ironsource = 309778,
    Mintegral = 376784,
    Mopub = 265215,
    Ninegame = 381374,
    Tapjoy = 106797,
    Tiktok = 377601,
    EngineAds = 255060,
    Vungle = 257491,
};

enum class Screen {
    AppleStore = 303605,
    IapStore = 111829,
    NotEnoughResources = 111830,
    Shop = 123359,
    TimeLimitedEvent = 123358,
    WelcomeScreen = 111828,
};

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
