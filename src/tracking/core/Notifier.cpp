/*
 * Delivers notifications and errors to subscribers and keeps their exceptions away from the code
 * that reports. The ReportXxx helpers only fill in a category, a code and a reason, and all go
 * through ReportError. Handlers run inside the call, so a slow one holds up the caller.
 */
#include "tracking/core/Notifier.h"

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

using enum TrackingError::CategoryType;

// Puts the class before the text, as in "out_of_range: no such field", since what() alone may not
// tell the kind of failure.
std::string ReasonOf(const std::exception& failure) {
    return ShortClassName(failure) + ": " + failure.what();
}

}  // namespace

void Notifier::Notify(const TrackingNotification& notification) const {
    try {
        notifications.Raise(notification);
    } catch (const std::exception& failure) {
        // The doubled braces print as single ones; the others are filled from the arguments.
        logger.Warning(failure,
                       fmt::format("Notification event handler has thrown an error\ndata={{Code: {}, Info: {}}}",
                                   EnumName(notification.code), notification.info.ToLogText()));
    }
}

void Notifier::ReportError(const TrackingError& error) const {
    try {
        errors.Raise(error);
    } catch (const std::exception& failure) {
        // Only logged. Reporting this failure as another error would call the same throwing
        // handler again, without end.
        logger.Warning(failure, fmt::format("Error event handler has thrown an error\n"
                                            "err={{Category: {}, Code: {}, Reason: {}, Info: {}}}",
                                            EnumName(error.category), error.code, error.reason, error.info.ToText()));
    }
}

void Notifier::ReportAppError(ErrorCode code, std::string message, Value info) const {
    ReportError({AppLevel, static_cast<int32_t>(code), std::move(message), std::move(info)});
}

void Notifier::ReportIOError(ErrorCode code, const std::exception& failure, Value info) const {
    ReportError({IOError, static_cast<int32_t>(code), ReasonOf(failure), std::move(info)});
}

// The code is 1404 whatever the failure was; only the reason tells failures apart.
void Notifier::ReportNetworkingError(const std::exception& failure) const {
    ReportError({Networking, static_cast<int32_t>(ErrorCode::HttpRequestFailed), ReasonOf(failure)});
}

// Here the code is the bare HTTP status, such as 503, so a subscriber must look at the category
// before it reads the code.
void Notifier::ReportZRSError(int status, std::string message) const {
    ReportError({ZRS, status, std::move(message)});
}

}  // namespace ossmark::tracking
