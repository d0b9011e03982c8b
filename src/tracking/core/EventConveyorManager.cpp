#include "tracking/core/EventConveyorManager.h"

#include "base/Quitting.h"

namespace ossmark::tracking {

EventConveyorManager::EventConveyorManager(const TrackingContext& context, IPersistentStorage& storage,
                                           ConveyorOptions options)
    : clock(context.clock),
      logger(context.logger.SubLogger("EventConveyorManager")),
      settings(options),
      persistentStorage(storage) {
    logger.Verbose("Init event conveyor: {{Interval: {} s}}", ToSeconds(settings.interval));
}

void EventConveyorManager::Enqueue(StandardEvent event) {
    logger.Verbose("Enqueue event...");
    const std::scoped_lock lock(mutex);
    eventQueue.push_back(std::move(event));
}

void EventConveyorManager::Start() {
    if (IsActive()) return;
    logger.Information("Start event conveyor...");
    timer = std::jthread([this](const Cancellation& cancellation) {
        while (clock.Wait(settings.interval, cancellation)) Drain();
    });
}

void EventConveyorManager::Stop() {
    if (!IsActive()) return;
    logger.Information("Stop event conveyor...");
    timer = {};
    Drain();
}

void EventConveyorManager::Flush() {
    if (!IsActive() || QueueLength() == 0) return;
    Stop();
    Start();
}

size_t EventConveyorManager::QueueLength() const {
    const std::scoped_lock lock(mutex);
    return eventQueue.size();
}

std::optional<StandardEvent> EventConveyorManager::Dequeue() {
    const std::scoped_lock lock(mutex);
    if (eventQueue.empty()) return std::nullopt;
    StandardEvent event = std::move(eventQueue.front());
    eventQueue.pop_front();
    return event;
}

/// At the front, so that the events keep their order.
void EventConveyorManager::Requeue(StandardEvent event) {
    const std::scoped_lock lock(mutex);
    eventQueue.push_front(std::move(event));
}

void EventConveyorManager::Drain() {
    const size_t total = QueueLength();
    if (total == 0) return;
    logger.Verbose("Transfer events to storage (total={})", total);
    while (std::optional<StandardEvent> event = Dequeue()) {
        try {
            persistentStorage.Store(*event);
        } catch (const QuitEndedWait& ended) {
            logger.Information("Transfer stops, as the application quits: {}", ended.what());
            return Requeue(*std::move(event));
        } catch (const std::exception& failure) {
            logger.Error(failure, "Unexpected error");
        }
    }
}

}  // namespace ossmark::tracking
