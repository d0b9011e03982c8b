#pragma once

// The tracking server's codes for advertising and purchase events.
namespace ossmark::tracking {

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

enum class IapAction { NewPurchase = 124735, Restore = 124736 };

enum class InterruptReason { AdClosed = 165089, AdPaused = 165088, ClickOnLink = 165090 };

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

/// Its codes are the server's alone: nothing here names one.
enum class RefundReason {};

}  // namespace ossmark::tracking
