#pragma once

#include <mutex>
#include <vector>

#include "base/Event.h"
#include "tracking/core/ITracker.h"
#include "tracking/core/UserEvent.h"

namespace ossmark::tracking {

/// Holds events back while the tracker is inactive, and pushes them when it resumes or when this object ends.
class DelayedEventsTracker final : public ITracker {
public:
    explicit DelayedEventsTracker(ITracker& innerTracker);
    ~DelayedEventsTracker() override;

    [[nodiscard]] const Session& SessionInfo() const override { return innerTracker.SessionInfo(); }
    [[nodiscard]] tracking::Notifier& Notifier() override { return innerTracker.Notifier(); }
    [[nodiscard]] bool IsActive() const override { return innerTracker.IsActive(); }
    void PushEvent(const UserEvent& event) override;

private:
    struct CachedEvent final : UserEvent {
        explicit CachedEvent(const UserEvent& event) : description(event.Describe()) {}
        [[nodiscard]] EventDescription Describe() const override { return description; }

        EventDescription description;
    };

    void Flush();

    ITracker& innerTracker;
    std::mutex mutex;
    std::vector<CachedEvent> cachedEvents;
    Subscription notifications;
};

}  // namespace ossmark::tracking
