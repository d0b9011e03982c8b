#include "tracking/policy/PolicyConfig.h"

#include "tracking/policy/PolicyGroup.h"
#include "tracking/policy/StandardHandlers.h"

namespace ossmark::tracking {

NotificationsObserver NotificationsObserver::WithHandler(std::unique_ptr<INotificationHandler> handler) {
    return {std::move(handler)};
}

NotificationsObserver NotificationsObserver::ForNotification(TrackingNotification::Type type) && {
    notificationTypes.push_back(type);
    return std::move(*this);
}

ErrorsObserver ErrorsObserver::WithHandler(std::unique_ptr<IErrorHandler> handler) {
    return {std::move(handler)};
}

ErrorsObserver ErrorsObserver::ForCategory(TrackingError::CategoryType category) && {
    categories.push_back(category);
    return std::move(*this);
}

ErrorsObserver ErrorsObserver::ForAllCategories(std::initializer_list<TrackingError::CategoryType> except) && {
    for (const auto category : EnumValues<TrackingError::CategoryType>()) {
        if (std::ranges::count(except, category) == 0) categories.push_back(category);
    }
    return std::move(*this);
}

PolicyConfig& PolicyConfig::Register(NotificationsObserver observer) {
    notificationConfigs.push_back(std::move(observer));
    return *this;
}

PolicyConfig& PolicyConfig::Register(ErrorsObserver observer) {
    errorConfigs.push_back(std::move(observer));
    return *this;
}

PolicyConfig& PolicyConfig::DefaultPolicyConfig(GlobalKeyValueStorage& store, const Clock& clock,
                                                const DevicePlugin& plugin, AdIdentifierProvider& adIdentifiers) {
    using enum TrackingNotification::Type;
    const auto collect = [&] { return DeviceInfo::Collect(plugin, adIdentifiers); };
    Register(NotificationsObserver::WithHandler(std::make_unique<ReportLaunchEvent>(store, clock))
                 .ForNotification(TrackingResumed)
                 .ForNotification(TrackingSuspended));
    Register(ErrorsObserver::WithHandler(std::make_unique<ReportErrorEvent>())
                 .ForAllCategories({TrackingError::CategoryType::Networking}));
    Register(NotificationsObserver::WithHandler(std::make_unique<SubmitDeviceInfo>(store, adIdentifiers, collect))
                 .ForNotification(TrackingResumed));
    return *this;
}

std::unique_ptr<PolicyGroup> PolicyConfig::CreatePolicyGroup() {
    return std::make_unique<PolicyGroup>(std::move(*this));
}

}  // namespace ossmark::tracking
