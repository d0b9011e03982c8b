#pragma once

#include <string>

#include "tracking/core/UserEvent.h"

namespace ossmark::tracking {

struct LaunchResumeEvent final : UserEvent {
    enum class CrashDetection { Yes = 100005, No = 100006 };
    enum class LaunchType { FirstLaunch = 100002, Launch = 100003, Resume = 100004, LaunchAfterDeviceRestart = 106370 };

    [[nodiscard]] EventDescription Describe() const override;

    int32_t channelId = 0;
    CrashDetection isCrashDetection = CrashDetection::No;
    LaunchType launchTypeCode = LaunchType::Resume;
    int32_t timeBetweenSessions = 0;  ///< Minutes.
    int32_t timeSpent = 0;            ///< Seconds, in the previous session.
};

enum class LimitAdTracking { AdTrackingAllowed = 234359, AdTrackingProcessing = 234360, AdTrackingDisabled = 234361 };

struct UserDeviceInfo final : UserEvent {
    [[nodiscard]] EventDescription Describe() const override;

    std::string carrier;
    std::string dCountry;
    std::string dDeviceFamily;
    std::string dLang;
    std::string dName;  ///< The model.
    int32_t encr = 0;   ///< 1 when the application is encrypted.
    std::string fw;     ///< The system's version.
    std::string zqotVersion;
    int32_t jb = 0;
    LimitAdTracking limitAdTracking = LimitAdTracking::AdTrackingProcessing;
};

struct ErrorEvent final : UserEvent {
    static constexpr int32_t typeId = 51885;

    [[nodiscard]] EventDescription Describe() const override;

    std::string errorReason;
    std::string errorTrackerId;
    std::string eventOrPackageUuid;
    std::string zqotVersion;
};

struct ZRSErrorEvent final : UserEvent {
    static constexpr int32_t typeId = 176672;

    [[nodiscard]] EventDescription Describe() const override;

    int32_t errorId = 0;  ///< The server's HTTP status.
    std::string errorMsg;
};

struct IAPPackPurchased final : UserEvent {
    [[nodiscard]] EventDescription Describe() const override;

    std::string storeCertificate;
};

struct IAPRefund final : UserEvent {
    [[nodiscard]] EventDescription Describe() const override { return {.typeId = 262839}; }
};

struct ViewAds final : UserEvent {
    [[nodiscard]] EventDescription Describe() const override { return {.typeId = 235901}; }
};

struct ViewZQAds final : UserEvent {
    [[nodiscard]] EventDescription Describe() const override { return {.typeId = 165062}; }
};

}  // namespace ossmark::tracking
