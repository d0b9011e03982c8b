#pragma once

#include <memory>

#include "tracking/core/ServiceProtocol.h"

namespace ossmark::tracking {

/// Control codes, which the server sends as the HTTP status.
enum class ZrsStatusCode {
    PackageVersionRejected = 600,
    UploadBlocked = 701,
    BlockUploadAndErase = 702,
    StopTracking = 703,
    PackageVersionRejectedV2 = 900,
    UploadBlockedV2 = 901,
    BlockUploadAndEraseV2 = 902,
    StopTrackingV2 = 903,
    EventsRejected = 996,
    HeadersRejected = 997,
    PackageRejected = 998,
    TimeExpired = 999,
};
OSSMARK_ENUM(ZrsStatusCode, PackageVersionRejected, UploadBlocked, BlockUploadAndErase, StopTracking,
             PackageVersionRejectedV2, UploadBlockedV2, BlockUploadAndEraseV2, StopTrackingV2, EventsRejected,
             HeadersRejected, PackageRejected, TimeExpired)

/// Obeys the control code of an answer before the caller sees it.
class ZrsService final : public IServiceProtocol {
public:
    ZrsService(const TrackingContext& context, std::unique_ptr<IServiceProtocol> innerService)
        : logger(context.logger.SubLogger("ZrsService")), innerService(std::move(innerService)) {}

    [[nodiscard]] OnlineEnvironment Environment() const override { return innerService->Environment(); }
    void SetupEnvironment(const OnlineEnvironment& environment) override {
        innerService->SetupEnvironment(environment);
    }
    HttpResponse SendEvents(IEventsSelection& selection, const Cancellation& cancellation) override;

    /// Raised on the thread that sends.
    SharedEvent<ZrsStatusCode> onServiceBan;

private:
    /// True for a ban.
    bool ProcessResponse(IEventsSelection& selection, ZrsStatusCode code) const;

    const Logger logger;
    const std::unique_ptr<IServiceProtocol> innerService;
};

}  // namespace ossmark::tracking
