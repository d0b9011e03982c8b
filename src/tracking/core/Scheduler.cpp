/*
 * Uploads stored events from a worker thread that alternates an attempt and a wait until it is
 * cancelled. An attempt needs a valid environment, a network not known to be down, enough data or
 * enough delay, and a selection that is not empty; the status of the answer then decides whether
 * events are purged or kept. The mutex guards the cancellation source and the thread handle. The
 * upload state needs no lock, because a new worker first waits for the one before it to end.
 */
#include "tracking/core/Scheduler.h"

#include "base/Quitting.h"

namespace ossmark::tracking {
namespace {

// Used for the log only. A status without a name comes out as its number, so 418 gives "418".
std::string StatusName(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 203: return "NonAuthoritativeInformation";
        case 204: return "NoContent";
        case 205: return "ResetContent";
        case 206: return "PartialContent";
        case 300: return "MultipleChoices";
        case 301: return "MovedPermanently";
        case 302: return "Found";
        case 303: return "SeeOther";
        case 304: return "NotModified";
        case 305: return "UseProxy";
        case 307: return "TemporaryRedirect";
        case 308: return "PermanentRedirect";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 402: return "PaymentRequired";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 406: return "NotAcceptable";
        case 407: return "ProxyAuthenticationRequired";
        case 408: return "RequestTimeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "LengthRequired";
        case 412: return "PreconditionFailed";
        case 413: return "RequestEntityTooLarge";
        case 414: return "RequestUriTooLong";
        case 415: return "UnsupportedMediaType";
        case 416: return "RequestedRangeNotSatisfiable";
        case 417: return "ExpectationFailed";
        case 422: return "UnprocessableEntity";
        case 426: return "UpgradeRequired";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 501: return "NotImplemented";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        case 505: return "HttpVersionNotSupported";
        default: return std::to_string(status);
    }
}

}  // namespace

Scheduler::Scheduler(const TrackingContext& context, IPersistentStorage& storage, IServiceProtocol& remoteService,
                     const SchedulerOptions& options)
    : context(context), settings(options), storage(storage), remoteService(remoteService) {
    logger.Verbose("Init scheduler...");
}

bool Scheduler::IsActive() const {
    const std::scoped_lock lock(mutex);
    // Before the first Start the source has no stop state, so the answer is false. It also turns
    // false as soon as a stop is requested, though the worker may still be finishing its attempt.
    return cancellationSource.stop_possible() && !cancellationSource.stop_requested();
}

void Scheduler::Start() {
    // IsActive locks the same mutex, which is not recursive, so this call must come before the
    // lock below.
    if (IsActive()) return;
    logger.Information("Start scheduler...");
    const std::scoped_lock lock(mutex);
    // A stop request cannot be withdrawn, so each start needs a fresh source. The worker's copy
    // shares its state with the member.
    cancellationSource = {};
    // The old handle moves into the new thread, so that the new worker waits for the old one and
    // the caller of Start does not.
    worker = std::jthread([this, source = cancellationSource, previous = std::move(worker)]() mutable {
        // A worker that stopped itself may still hold its selection.
        previous = {};
        Work(source);
    });
}

void Scheduler::Stop() {
    std::unique_lock lock(mutex);
    // request_stop returns true only for the request that takes effect, so repeated calls do not
    // log again.
    if (cancellationSource.request_stop()) logger.Information("Stop scheduler...");
    // A thread cannot join itself. The handle stays in the member, for the next Start or a later
    // Stop from another thread.
    if (workingThread == std::this_thread::get_id()) return;
    // The handle is taken under the lock, but the join comes when this local is destroyed, after
    // the unlock. With the mutex still held, a worker calling IsActive would wait for this thread
    // while this thread waited for it.
    const std::jthread joinedOnReturn = std::move(worker);
    lock.unlock();
}

void Scheduler::Work(CancellationSource source) {
    workingThread = std::this_thread::get_id();
    // Until a first answer comes, the delay before a forced upload counts from here.
    uptimeAtLastAnswer = context.clock.Uptime();
    isInitialUpload = settings.forceUploadOnStart;
    try {
        for (const Cancellation cancellation = source.get_token(); !cancellation.stop_requested();) {
            TryUpload(cancellation);
            // The pause begins when the attempt has ended: with an interval of 30 s, an attempt of
            // 5 s puts the next one 35 s after its own start.
            context.clock.Wait(settings.uploadInterval, cancellation);
        }
    } catch (const QuitEndedWait& ended) {
        source.request_stop();
        logger.Information("Stop scheduler, as the application quits: {}", ended.what());
    } catch (const std::exception& failure) {
        // Failures of the send are dealt with in PerformUpload. Others, such as an exception from
        // the storage, end the worker; the stop request makes IsActive false, so that Start can
        // begin a new one.
        source.request_stop();
        logger.Error(failure, "Unexpected error");
    }
    // Thread ids can be reused, and Stop would take a later thread with the same id for the worker
    // and not join.
    workingThread = std::thread::id();
}

void Scheduler::TryUpload(const Cancellation& cancellation) {
    logger.Debug("Try to upload events to server...");
    if (!remoteService.IsInitialized()) return logger.Debug("Online environment not initialized yet - skip upload...");
    const auto& reachability = context.internetReachabilityStatusProvider;
    // Without a provider the network is assumed to be reachable.
    if (reachability && reachability() == InternetReachabilityStatus::NotReachable) {
        return logger.Debug("No inet connection - skip upload...");
    }
    const std::unique_ptr<IEventsSelection> selection = GetEventsSelection();
    if (selection->RawSize() == 0) return logger.Debug("Events selection is empty - skip upload...");
    PerformUpload(*selection, cancellation);
}

std::unique_ptr<IEventsSelection> Scheduler::GetEventsSelection() {
    logger.Debug("Get events selection for upload...");
    const std::unique_ptr<IEventsProvider> provider = storage.GetBatchProvider();
    const int64_t totalSize = provider->TotalSize();
    logger.Verbose("Total events data size to upload: {}", totalSize);
    if (!IsDeferred(totalSize)) return provider->QueryEvents();
    logger.Debug("Threshold wasn't met - skip upload");
    // A deferred upload looks like an empty storage, so TryUpload needs just one check for both.
    return std::make_unique<EmptyEventsSelection>();
}

bool Scheduler::IsDeferred(int64_t totalSize) const {
    if (isInitialUpload || settings.minDataSizeThresholdToUpload <= 0) return false;
    logger.Verbose("Check data size limit and timeout for forced upload");
    logger.Verbose("Size of data in storage: {}Mbs", static_cast<double>(totalSize) / (1 << 20));
    // Both conditions must hold to defer. With a threshold of 1000 bytes and a delay of 5 minutes,
    // 400 bytes wait at 4 minutes after the last answer but go at 5, while 1000 bytes go at once.
    return totalSize < settings.minDataSizeThresholdToUpload &&
           context.clock.Uptime() - uptimeAtLastAnswer < settings.maxDelayBeforeForceUpload;
}

void Scheduler::PerformUpload(IEventsSelection& selection, const Cancellation& cancellation) {
    logger.Information("Perform upload...");
    // Cleared before the send, so a failed request also uses up the exemption from the threshold.
    // Attempts skipped earlier leave it in place.
    isInitialUpload = false;
    try {
        HandleUploadResult(selection, remoteService.SendEvents(selection, cancellation).status);
    } catch (const OperationCanceled& failure) {
        // A cancellation or a timeout is logged but not reported to subscribers. None of these
        // handlers purges anything or ends the worker, so the next attempt follows after the usual
        // interval.
        logger.Information(failure, "Request was canceled");
    } catch (const HttpTimeout& failure) {
        logger.Information(failure, "Request was canceled");
    } catch (const HttpError& failure) {
        logger.Information(failure, "Upload failed");
        context.notifier.ReportNetworkingError(failure);
    } catch (const std::exception& failure) {
        logger.Error(failure, "Upload failed unexpectedly");
        context.notifier.ReportNetworkingError(failure);
    }
}

void Scheduler::HandleUploadResult(IEventsSelection& selection, int status) {
    logger.Information("Upload result: {}", StatusName(status));
    // Any status restarts the delay before a forced upload, even an error. An exception from the
    // send bypasses this line, so the delay runs on.
    uptimeAtLastAnswer = context.clock.Uptime();
    if (status == 200) {
        logger.Information("Upload succeeded - purge collected data...");
        // One package may hold only part of the selection, so a success must not purge events that
        // were not read for it.
        selection.PurgeOnlyCollected();
    } else if (status == 400) {
        logger.Warning("Events selection was empty/broken - purge data");
        // The whole selection goes, since data refused as broken would come up again at the next
        // attempt.
        selection.PurgeAll();
    } else {
        // Every status but 200 and 400 ends here, 204 as well as 503, and nothing is purged.
        logger.Warning("ZRS service returned an error");
        context.notifier.ReportZRSError(status, "HttpContent");  // The body is never read.
    }
}

}  // namespace ossmark::tracking
