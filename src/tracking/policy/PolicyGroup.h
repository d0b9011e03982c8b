#pragma once

#include <vector>

#include "tracking/policy/DelayedEventsTracker.h"
#include "tracking/policy/PolicyConfig.h"

namespace ossmark::tracking {

/// Hands a tracker's notifications and errors to the configured handlers while it lives. A tracker that is already
/// active counts as having just resumed. The tracker must outlive the group.
class PolicyGroup {
public:
    explicit PolicyGroup(PolicyConfig configuration);
    ~PolicyGroup();

private:
    void OnNotification(const TrackingNotification& notification) const;
    void OnError(const TrackingError& error) const;

    DelayedEventsTracker trackerInstance;
    std::vector<NotificationsObserver> notificationObservers;
    std::vector<ErrorsObserver> errorObservers;
    Subscription notifications;
    Subscription errors;
};

}  // namespace ossmark::tracking
