#include "tracking/policy/PolicyGroup.h"

#include <stdexcept>

#include "base/Log.h"

namespace ossmark::tracking {
namespace {

ITracker& TrackerOf(const PolicyConfig& configuration) {
    if (!configuration.trackerInstance) throw std::invalid_argument("Tracker not specified");
    return *configuration.trackerInstance;
}

template <class Kind>
bool Selects(const std::vector<Kind>& filter, Kind kind) {
    return filter.empty() || std::ranges::count(filter, kind) != 0;
}

template <class Report>
void Dispatch(IHandler<Report>& handler, const Report& report, std::string_view step) {
    try {
        handler.Handle(report);
    } catch (const std::exception& failure) {
        LogError("AutoEventPolicy::PolicyGroup::{}() thrown an exception: {}", step, failure.what());
    }
}

}  // namespace

PolicyGroup::PolicyGroup(PolicyConfig configuration)
    : trackerInstance(TrackerOf(configuration)),
      notificationObservers(std::move(configuration.notificationConfigs)),
      errorObservers(std::move(configuration.errorConfigs)) {
    for (const auto& observer : notificationObservers) observer.handler->Initialize(trackerInstance);
    for (const auto& observer : errorObservers) observer.handler->Initialize(trackerInstance);

    Notifier& notifier = trackerInstance.Notifier();
    notifications =
        notifier.notifications.Subscribe([this](const auto& notification) { OnNotification(notification); });
    errors = notifier.errors.Subscribe([this](const auto& error) { OnError(error); });
    if (trackerInstance.IsActive()) OnNotification({TrackingNotification::Type::TrackingResumed});
}

PolicyGroup::~PolicyGroup() {
    notifications.Reset();
    errors.Reset();
    for (auto& observer : notificationObservers) observer.handler.reset();
    for (auto& observer : errorObservers) observer.handler.reset();
}

void PolicyGroup::OnNotification(const TrackingNotification& notification) const {
    for (const auto& [handler, types] : notificationObservers) {
        if (Selects(types, notification.code)) Dispatch(*handler, notification, "OnNotification");
    }
}

void PolicyGroup::OnError(const TrackingError& error) const {
    for (const auto& [handler, categories] : errorObservers) {
        if (Selects(categories, error.category)) Dispatch(*handler, error, "OnError");
    }
}

}  // namespace ossmark::tracking
