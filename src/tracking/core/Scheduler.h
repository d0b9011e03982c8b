#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "tracking/core/ServiceProtocol.h"
#include "tracking/core/storage/PersistentStorage.h"

namespace ossmark::tracking {

/// The worker that uploads: one attempt when it starts, and another an interval after each has ended.
class Scheduler {
public:
    Scheduler(const TrackingContext& context, IPersistentStorage& storage, IServiceProtocol& remoteService,
              const SchedulerOptions& options);
    ~Scheduler() { Stop(); }

    [[nodiscard]] bool IsActive() const;
    void Start();

    /// Cancels the request in flight and waits for the worker, unless it is the worker that calls.
    void Stop();

private:
    void Work(CancellationSource source);
    void TryUpload(const Cancellation& cancellation);
    [[nodiscard]] std::unique_ptr<IEventsSelection> GetEventsSelection();
    [[nodiscard]] bool IsDeferred(int64_t totalSize) const;
    void PerformUpload(IEventsSelection& selection, const Cancellation& cancellation);
    void HandleUploadResult(IEventsSelection& selection, int status);

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("Scheduler");
    const SchedulerOptions settings;
    IPersistentStorage& storage;
    IServiceProtocol& remoteService;

    mutable std::mutex mutex;
    CancellationSource cancellationSource{std::nostopstate};
    std::jthread worker;
    std::atomic<std::thread::id> workingThread;

    // The worker's own.
    TimeSpan uptimeAtLastAnswer{};
    bool isInitialUpload = false;
};

}  // namespace ossmark::tracking
