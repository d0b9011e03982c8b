#include "tracking/core/Session.h"

#include <random>

#include "tracking/core/storage/StorageSlot.h"

namespace ossmark::tracking {

Session::Session(const TrackingContext& context, std::string_view clientId)
    : context(context), clientVersion(GameVersion::FromString(clientId)) {
    logger.Verbose("Create session instance");
    logger.Information("Initialize session instance");
    RestorePreviousSession();
    if (!previousSessionInfo.IsValid()) {
        previousSessionInfo.installTimeStamp = context.clock.UtcNow();
        previousSessionInfo.installId = std::random_device()() >> 1;
    }
    // Set once, not at every start: events pushed between two sessions take tokens too.
    eventToken = previousSessionInfo.token;
}

Session::~Session() {
    logger.Verbose("Dispose session instance");
    if (currentState != State::Inactive) EndSession();
}

void Session::StartSession() {
    logger.Information("Start new tracking session...");
    {
        const std::scoped_lock lock(mutex);
        const auto counter = static_cast<int32_t>(int64_t{previousSessionInfo.id} + 1);
        running = {counter, context.clock.UtcNow(), context.clock.Uptime()};
        currentState = State::Normal;
    }
    Store();
}

void Session::EndSession() {
    logger.Information("Stop current tracking session...");
    const SessionDescriptor stored = StoreCurrentSession();
    const std::scoped_lock lock(mutex);
    previousSessionInfo = stored;
    running.reset();
    currentState = State::Inactive;
}

void Session::Store() {
    StoreCurrentSession();
}

void Session::SetCurrentState(State state) {
    const std::scoped_lock lock(mutex);
    if (running) currentState = state;
}

int32_t Session::Counter() const {
    const std::scoped_lock lock(mutex);
    return running ? running->counter : 0;
}

DateTime Session::StartTime() const {
    const std::scoped_lock lock(mutex);
    return running ? running->startTime : minDateTime;
}

TimeSpan Session::RunningTime() const {
    const std::scoped_lock lock(mutex);
    return Elapsed();
}

TimeSpan Session::TotalGameTime() const {
    const std::scoped_lock lock(mutex);
    return previousSessionInfo.gameTime + Elapsed();
}

TimeSpan Session::TimeBetweenSessions() const {
    const std::scoped_lock lock(mutex);
    return running && previousSessionInfo.IsValid() ? running->startTime - previousSessionInfo.endTime : TimeSpan();
}

SessionDescriptor Session::Previous() const {
    const std::scoped_lock lock(mutex);
    return previousSessionInfo;
}

TimeSpan Session::Elapsed() const {
    return running ? context.clock.Uptime() - running->startUptime : TimeSpan();
}

void Session::RestorePreviousSession() {
    logger.Information("Restore previous session info");
    const StorageSlot file(std::string(sessionFileName), context);
    if (!file.Exists()) return logger.Information("Previous session descriptor file not found (first launch?)");
    try {
        previousSessionInfo = SessionDescriptor::FromValue(file.ReadValue(maxSessionFileLength));
    } catch (const std::exception& failure) {
        logger.Error(failure, "Session info restoration has failed");
        context.notifier.ReportIOError(ErrorCode::SessionDescriptorIsBroken, failure);
    }
}

SessionDescriptor Session::StoreCurrentSession() {
    logger.Information("Store session info");
    SessionDescriptor current = Previous();
    if (currentState == State::Inactive) return current;
    current.id = Counter();
    current.runningTime = RunningTime();
    current.gameTime += current.runningTime;
    current.endTime = context.clock.UtcNow();
    current.token = eventToken;
    try {
        StorageSlot(std::string(sessionFileName), context).ReplaceValue(current.ToValue(), maxSessionFileLength);
    } catch (const std::exception& failure) {
        logger.Error(failure, "Session info saving has failed");
        context.notifier.ReportIOError(ErrorCode::SessionDescriptorWriteFailed, failure);
    }
    return current;
}

}  // namespace ossmark::tracking
