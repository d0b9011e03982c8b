#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "tracking/core/storage/PersistentStorage.h"

namespace ossmark::tracking {

/// Carries events from whichever thread pushes them into the storage, on a thread of its own. It is started, stopped
/// and flushed by one thread.
class EventConveyorManager {
public:
    EventConveyorManager(const TrackingContext& context, IPersistentStorage& storage, ConveyorOptions options);
    ~EventConveyorManager() { Stop(); }

    [[nodiscard]] bool IsActive() const { return timer.joinable(); }

    /// Safe on any thread. An event that is queued while the conveyor is stopped waits for the next start.
    void Enqueue(StandardEvent event);

    void Start();

    /// Stores what is queued before it returns.
    void Stop();

    /// Stores what is queued at once, if the conveyor is running.
    void Flush();

private:
    [[nodiscard]] size_t QueueLength() const;
    [[nodiscard]] std::optional<StandardEvent> Dequeue();
    void Requeue(StandardEvent event);
    void Drain();

    Clock& clock;
    const Logger logger;
    const ConveyorOptions settings;
    IPersistentStorage& persistentStorage;
    mutable std::mutex mutex;
    std::deque<StandardEvent> eventQueue;
    std::jthread timer;
};

}  // namespace ossmark::tracking
