#pragma once

#include <mutex>

#include "tracking/core/ServiceProtocol.h"

namespace ossmark::tracking {

/// Posts a package to the tracking server, and again after 2, 5 and 10 s when the transport fails. A time-out is not
/// retried. A selection without a readable event is answered with 400 here, without any traffic.
class TrackingService final : public IServiceProtocol {
public:
    TrackingService(const TrackingContext& context, const ServiceOptions& options, const Session& session,
                    const IHttpRequestCreatorFactory& factory);
    ~TrackingService() override;

    [[nodiscard]] OnlineEnvironment Environment() const override;
    void SetupEnvironment(const OnlineEnvironment& replacement) override;
    HttpResponse SendEvents(IEventsSelection& selection, const Cancellation& cancellation) override;

private:
    Clock& clock;
    const Logger logger;
    const ServiceOptions settings;
    const Session& session;
    const IHttpRequestCreatorFactory& factory;
    mutable std::mutex mutex;
    OnlineEnvironment environment;
};

class DefaultServiceProtocolFactory final : public IServiceProtocolFactory {
public:
    [[nodiscard]] std::unique_ptr<IServiceProtocol> Create(
        const TrackingContext& context, const ServiceOptions& options, const Session& session,
        const IHttpRequestCreatorFactory& requestFactory) const override {
        return std::make_unique<TrackingService>(context, options, session, requestFactory);
    }
};

}  // namespace ossmark::tracking
