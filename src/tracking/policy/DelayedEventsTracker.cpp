#include "tracking/policy/DelayedEventsTracker.h"

#include "tracking/core/Notifier.h"

namespace ossmark::tracking {

DelayedEventsTracker::DelayedEventsTracker(ITracker& innerTracker)
    : innerTracker(innerTracker),
      notifications(innerTracker.Notifier().notifications.Subscribe([this](const TrackingNotification& notification) {
          if (notification.code == TrackingNotification::Type::TrackingResumed) Flush();
      })) {}

DelayedEventsTracker::~DelayedEventsTracker() {
    notifications.Reset();
    Flush();
}

void DelayedEventsTracker::PushEvent(const UserEvent& event) {
    {
        // Asked under the lock, so that a resume cannot flush between the answer and the queueing.
        const std::scoped_lock lock(mutex);
        if (!IsActive()) {
            cachedEvents.emplace_back(event);
            return;
        }
    }
    innerTracker.PushEvent(event);
}

void DelayedEventsTracker::Flush() {
    std::unique_lock lock(mutex);
    const std::vector<CachedEvent> events = std::exchange(cachedEvents, {});
    lock.unlock();
    for (const CachedEvent& event : events) innerTracker.PushEvent(event);
}

}  // namespace ossmark::tracking
