#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "tracking/device/DeviceInfo.h"
#include "tracking/policy/PolicyConfig.h"

namespace ossmark::tracking {

/// Sends the launch event at the first resume of a run and a resume event at each later one.
class ReportLaunchEvent final : public INotificationHandler {
public:
    ReportLaunchEvent(GlobalKeyValueStorage& store, const Clock& clock) : store(store), clock(clock) {}
    ~ReportLaunchEvent() override { RecordState(true); }

    void Initialize(ITracker& target) override { tracker = &target; }
    void Handle(const TrackingNotification& notification) override;

private:
    struct PreviousRun {
        bool isFirstLaunch = false;
        bool isLaunchOnDeviceRestart = false;
        bool isLaunchAfterCrash = false;
    };

    void OnResumed();
    [[nodiscard]] PreviousRun Restore();

    /// A run that dies while `isStoredOnDispose` is false has crashed.
    void RecordState(bool isStoredOnDispose);

    GlobalKeyValueStorage& store;
    const Clock& clock;
    ITracker* tracker = nullptr;
    bool isLaunchReported = false;
};

/// Sends an event for each error.
class ReportErrorEvent final : public IErrorHandler {
public:
    void Initialize(ITracker& target) override { tracker = &target; }
    void Handle(const TrackingError& error) override;

private:
    ITracker* tracker = nullptr;
};

/// Sends the device information once in each run, and again whenever it differs from what was last sent.
class SubmitDeviceInfo final : public INotificationHandler {
public:
    using DataProvider = std::function<std::optional<DeviceInfo>()>;

    SubmitDeviceInfo(GlobalKeyValueStorage& store, AdIdentifierProvider& adIdentifiers, DataProvider provider)
        : store(store), adIdentifiers(adIdentifiers), provider(std::move(provider)) {}

    void Initialize(ITracker& target) override;
    void Handle(const TrackingNotification&) override { Check(); }

private:
    void Check();

    GlobalKeyValueStorage& store;
    AdIdentifierProvider& adIdentifiers;
    DataProvider provider;
    ITracker* tracker = nullptr;
    std::mutex mutex;  ///< The plugin's thread may check while the main thread does.
    bool isFirstResume = true;
    Subscription adStatusChanges;
};

}  // namespace ossmark::tracking
