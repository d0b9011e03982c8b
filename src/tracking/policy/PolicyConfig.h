#pragma once

#include <memory>
#include <vector>

#include "tracking/core/ITracker.h"
#include "tracking/core/Notifier.h"

namespace ossmark {
class Clock;
}

namespace ossmark::tracking {

class AdIdentifierProvider;
class DevicePlugin;
class GlobalKeyValueStorage;
class PolicyGroup;

/// Turns one kind of report into events.
template <class Report>
class IHandler {
public:
    virtual ~IHandler() = default;

    /// Comes first, with the tracker to push to.
    virtual void Initialize(ITracker& tracker) = 0;
    virtual void Handle(const Report& report) = 0;
};

using INotificationHandler = IHandler<TrackingNotification>;
using IErrorHandler = IHandler<TrackingError>;

struct NotificationsObserver {
    static NotificationsObserver WithHandler(std::unique_ptr<INotificationHandler> handler);
    [[nodiscard]] NotificationsObserver ForNotification(TrackingNotification::Type type) &&;

    std::unique_ptr<INotificationHandler> handler;
    std::vector<TrackingNotification::Type> notificationTypes;  ///< Empty for every type.
};

struct ErrorsObserver {
    static ErrorsObserver WithHandler(std::unique_ptr<IErrorHandler> handler);
    [[nodiscard]] ErrorsObserver ForCategory(TrackingError::CategoryType category) &&;
    [[nodiscard]] ErrorsObserver ForAllCategories(std::initializer_list<TrackingError::CategoryType> except) &&;

    std::unique_ptr<IErrorHandler> handler;
    std::vector<TrackingError::CategoryType> categories;  ///< Empty for every category.
};

/// Says which events are sent without any code of the application.
struct PolicyConfig {
    explicit PolicyConfig(ITracker* tracker) : trackerInstance(tracker) {}

    PolicyConfig& Register(NotificationsObserver observer);
    PolicyConfig& Register(ErrorsObserver observer);

    /// The launch, error and device-information events. The arguments must outlive the policy group.
    PolicyConfig& DefaultPolicyConfig(GlobalKeyValueStorage& store, const Clock& clock, const DevicePlugin& plugin,
                                      AdIdentifierProvider& adIdentifiers);

    /// The group takes the observers over.
    [[nodiscard]] std::unique_ptr<PolicyGroup> CreatePolicyGroup();

    ITracker* trackerInstance;
    std::vector<NotificationsObserver> notificationConfigs;
    std::vector<ErrorsObserver> errorConfigs;
};

}  // namespace ossmark::tracking
