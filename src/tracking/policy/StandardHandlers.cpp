#include "tracking/policy/StandardHandlers.h"

#include "base/Log.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Session.h"
#include "tracking/device/AdIdentifierProvider.h"
#include "tracking/pipeline/Tracker.h"
#include "tracking/policy/KeyValueStorage.h"
#include "tracking/policy/StandardEvents.h"

namespace ossmark::tracking {
namespace {

constexpr std::string_view launchProperties = "launch.props";
constexpr std::string_view isStoredOnDisposeKey = "IsStoredOnDispose";
constexpr std::string_view systemUpTimeKey = "SystemUpTime";

template <class Unit>
int32_t Whole(TimeSpan span) {
    return static_cast<int32_t>(std::chrono::duration_cast<Unit>(span).count());
}

std::string OrNotAvailable(std::string text) {
    return text.empty() ? "N/A" : std::move(text);
}

/// An event about this would fail to be stored in its turn, without end.
bool IsFailureToStoreAnError(const TrackingError& error) {
    return error.category == TrackingError::CategoryType::IOError &&
           (error.info == ErrorEvent::typeId || error.info == ZRSErrorEvent::typeId);
}

UserDeviceInfo ToEvent(const DeviceInfo& info) {
    UserDeviceInfo event;
    event.carrier = OrNotAvailable(info.carrier);
    event.dCountry = OrNotAvailable(info.country);
    event.dDeviceFamily = OrNotAvailable(info.deviceFamily);
    event.dLang = OrNotAvailable(info.language);
    event.dName = OrNotAvailable(info.model);
    event.encr = info.isApplicationEncrypted ? 1 : 0;
    event.fw = OrNotAvailable(info.firmware);
    event.zqotVersion = Tracker::version;
    if (const std::optional<bool> authorized = info.isAdIdentifierAuthorized) {
        event.limitAdTracking = *authorized ? LimitAdTracking::AdTrackingAllowed : LimitAdTracking::AdTrackingDisabled;
    }
    return event;
}

}  // namespace

void ReportLaunchEvent::Handle(const TrackingNotification& notification) {
    if (notification.code == TrackingNotification::Type::TrackingSuspended) RecordState(true);
    if (notification.code == TrackingNotification::Type::TrackingResumed) OnResumed();
}

void ReportLaunchEvent::OnResumed() {
    using enum LaunchResumeEvent::LaunchType;
    const PreviousRun previous = Restore();
    LaunchResumeEvent event;
    if (!std::exchange(isLaunchReported, true)) {
        event.launchTypeCode = previous.isFirstLaunch             ? FirstLaunch
                               : previous.isLaunchOnDeviceRestart ? LaunchAfterDeviceRestart
                                                                  : Launch;
        if (previous.isLaunchAfterCrash) event.isCrashDetection = LaunchResumeEvent::CrashDetection::Yes;
    }
    event.timeBetweenSessions = Whole<std::chrono::minutes>(tracker->SessionInfo().TimeBetweenSessions());
    event.timeSpent = Whole<std::chrono::seconds>(tracker->SessionInfo().PreviousSessionRunningTime());
    tracker->PushEvent(event);
}

ReportLaunchEvent::PreviousRun ReportLaunchEvent::Restore() {
    const ValueSet properties = store.Get(launchProperties);
    PreviousRun previous{.isFirstLaunch = properties.IsEmpty()};
    try {
        if (!previous.isFirstLaunch) {
            previous.isLaunchOnDeviceRestart = ToSeconds(clock.Uptime()) < properties.GetAs<double>(systemUpTimeKey);
            previous.isLaunchAfterCrash = !properties.GetAs<bool>(isStoredOnDisposeKey);
        }
        RecordState(false);
    } catch (const InvalidCastException& failure) {
        LogError("Value cast is invalid: {}", failure.what());
    }
    return previous;
}

void ReportLaunchEvent::RecordState(bool isStoredOnDispose) {
    ValueSetTransaction properties(store.Get(launchProperties));
    try {
        properties.Set(isStoredOnDisposeKey, isStoredOnDispose).Set(systemUpTimeKey, ToSeconds(clock.Uptime()));
    } catch (const InvalidDataException& refusal) {
        LogError("Launch state is not stored: {}", refusal.what());
    }
}

void ReportErrorEvent::Handle(const TrackingError& error) {
    if (error.category == TrackingError::CategoryType::ZRS) {
        ZRSErrorEvent event;
        event.errorId = error.code;
        event.errorMsg = error.reason;
        tracker->PushEvent(event);
    } else if (!IsFailureToStoreAnError(error)) {
        ErrorEvent event;
        event.errorReason = error.reason;
        event.errorTrackerId = std::to_string(error.code);
        event.eventOrPackageUuid = OrNotAvailable(error.info.ToText());
        event.zqotVersion = Tracker::version;
        tracker->PushEvent(event);
    }
}

void SubmitDeviceInfo::Initialize(ITracker& target) {
    tracker = &target;
    adStatusChanges = adIdentifiers.onAuthorizationStatusChanged.Subscribe([this](const auto&) { Check(); });
}

void SubmitDeviceInfo::Check() {
    const std::scoped_lock lock(mutex);
    const std::optional<DeviceInfo> info = provider();
    if (!info) return;
    ValueSet properties = store.Get("di.props");
    if (!std::exchange(isFirstResume, false) && *info == properties.GetAs<DeviceInfo>("di")) return;
    tracker->PushEvent(ToEvent(*info));
    try {
        properties.Set("di", info->ToValue()).Save();
    } catch (const InvalidDataException& refusal) {
        LogError("Device info is not stored: {}", refusal.what());
    }
}

}  // namespace ossmark::tracking
