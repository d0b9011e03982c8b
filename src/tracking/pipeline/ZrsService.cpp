#include "tracking/pipeline/ZrsService.h"

namespace ossmark::tracking {

HttpResponse ZrsService::SendEvents(IEventsSelection& selection, const Cancellation& cancellation) {
    HttpResponse response = innerService->SendEvents(selection, cancellation);
    try {
        const auto code = static_cast<ZrsStatusCode>(response.status);
        if (ProcessResponse(selection, code)) {
            logger.Debug("Tracking banned by server (reason={})", EnumName(code));
            onServiceBan.Raise(code);
        }
    } catch (const std::exception& failure) {
        logger.Error(failure, "Upload responce processing failed unexpectedly");
    }
    return response;
}

bool ZrsService::ProcessResponse(IEventsSelection& selection, ZrsStatusCode code) const {
    using enum ZrsStatusCode;
    switch (code) {
        case PackageVersionRejected:
        case PackageVersionRejectedV2:
            logger.Warning("Rejected by admin...");
            selection.PurgeOnlyCollected();
            return false;
        case UploadBlocked:
        case UploadBlockedV2: logger.Warning("Upload blocked by admin..."); return true;
        case BlockUploadAndErase:
        case BlockUploadAndEraseV2:
        case StopTracking:
        case StopTrackingV2:
            logger.Warning("Tracking must be stopped...");
            selection.PurgeAll();
            return true;
        case EventsRejected:
        case TimeExpired:
            logger.Warning("Events rejected by ZRS...");
            selection.PurgeOnlyCollected();
            return false;
        case HeadersRejected:
        case PackageRejected:
            logger.Warning("Package/Headers rejected by ZRS...");
            selection.PurgeAll();
            return false;
    }
    return false;
}

}  // namespace ossmark::tracking
