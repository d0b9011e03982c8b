#include "tracking/core/TrackingService.h"

#include "base/Retry.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

using namespace std::chrono;

constexpr TimeSpan requestRetryDelays[] = {2s, 5s, 10s};

bool IsTransportFailure(const std::exception& failure) {
    return RetryPolicy::Is<HttpError>(failure) && !RetryPolicy::Is<HttpTimeout>(failure);
}

}  // namespace

TrackingService::TrackingService(const TrackingContext& context, const ServiceOptions& options, const Session& session,
                                 const IHttpRequestCreatorFactory& factory)
    : clock(context.clock),
      logger(context.logger.SubLogger("TrackingService")),
      settings(options),
      session(session),
      factory(factory) {
    logger.Verbose("Init tracking service with options: {{RequestTimeout: {} s, MaxNumberOfEventsPerPackage: {}}}",
                   ToSeconds(settings.requestTimeout), settings.maxNumberOfEventsPerPackage);
}

TrackingService::~TrackingService() {
    logger.Verbose("Tracking service disposed");
}

OnlineEnvironment TrackingService::Environment() const {
    const std::scoped_lock lock(mutex);
    return environment;
}

void TrackingService::SetupEnvironment(const OnlineEnvironment& replacement) {
    logger.Information("Setup online environment (env={})", replacement.ToLogText());
    const std::scoped_lock lock(mutex);
    environment = replacement;
}

HttpResponse TrackingService::SendEvents(IEventsSelection& selection, const Cancellation& cancellation) {
    const OnlineEnvironment current = Environment();
    if (!current.IsValid()) throw InvalidOperationException("Online environment isn't set up");
    logger.Debug("Upload events to ZRS server...");
    const std::unique_ptr<IHttpRequestCreator> creator = factory.Create(settings);
    creator->Build(current, selection, session);
    if (creator->IsEmpty()) return {.status = 400};

    const HttpOptions options{.completion = HttpCompletion::HeadersRead,
                              .timeout = ceil<milliseconds>(settings.requestTimeout)};
    const RetryPolicy retryPolicy{IsTransportFailure, RetryPolicy::Waits(requestRetryDelays)};
    HttpResponse response =
        retryPolicy.Run(clock, cancellation, [&] { return SendHttp(creator->CreateRequest(), cancellation, options); });
    logger.Debug("Tracking events upload completed (code={})", response.status);
    return response;
}

}  // namespace ossmark::tracking
