#pragma once

#include <string>

#include "tracking/core/EventScope.h"
#include "tracking/core/Logger.h"
#include "tracking/core/SharedEvent.h"

namespace ossmark::tracking {

struct TrackingNotification {
    enum class Type { TrackingSuspended, TrackingResumed, UploadingSuspended, UploadingResumed, EnvironmentSwitched };

    Type code{};
    EventScope info;  ///< The new scope of EnvironmentSwitched.
};
OSSMARK_ENUM(TrackingNotification::Type, TrackingSuspended, TrackingResumed, UploadingSuspended, UploadingResumed,
             EnvironmentSwitched)

enum class ErrorCode {
    PrioritySlotWriteFailed = 0,
    BatchingSlotWriteFailed = 1,
    NormalSlotWriteFailed = 2,
    SessionNotStarted = 4,
    HttpRequestFailed = 1404,
    SessionDescriptorIsBroken = 131755,
    SessionDescriptorWriteFailed = 131759,
    StorageDescriptorIsBroken = 200001,
    StorageDescriptorWriteFailed = 200002,
    StorageSlotIsBroken = 210001,
};

struct TrackingError {
    enum class CategoryType { AppLevel, IOError, Networking, ZRS };

    CategoryType category{};
    int32_t code = 0;  ///< An ErrorCode, or the HTTP status of a ZRS error.
    std::string reason;
    Value info;  ///< The type id of the event concerned, if there is one.
};
OSSMARK_ENUM(TrackingError::CategoryType, AppLevel, IOError, Networking, ZRS)

/// Tells subscribers what happens in the library, on the thread on which it happens. A subscriber that throws is
/// logged, and those after it miss that report.
class Notifier {
public:
    explicit Notifier(const Logger& root) : logger(root.SubLogger("Notifier")) {}

    void Notify(const TrackingNotification& notification) const;
    void Notify(TrackingNotification::Type type) const { Notify({.code = type}); }

    void ReportError(const TrackingError& error) const;
    void ReportAppError(ErrorCode code, std::string message, Value info = {}) const;
    void ReportIOError(ErrorCode code, const std::exception& failure, Value info = {}) const;
    void ReportNetworkingError(const std::exception& failure) const;
    void ReportZRSError(int status, std::string message) const;

    SharedEvent<TrackingNotification> notifications;
    SharedEvent<TrackingError> errors;

private:
    Logger logger;
};

}  // namespace ossmark::tracking
