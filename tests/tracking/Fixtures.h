#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/UploadDecoder.h"
#include "tracking/core/TrackingContext.h"
#include "tracking/core/storage/PersistentStorage.h"
#include "tracking/pipeline/Tracker.h"

namespace ossmark::tracking {

using namespace std::literals;
using Numbers = std::vector<int64_t>;

constexpr std::string_view testClientId = "vordrake:7391:62918:1.2.3:android:googleplay";

/// From `first` to `last`, both included.
Numbers Range(int64_t first, int64_t last);
Numbers Tokens(const std::vector<WireValue>& events);

StandardEvent Stored(int32_t token, size_t padding = 0);
std::vector<Path> SlotFiles(const Path& folder);
void WriteBytes(const Path& path, ByteView bytes);

/// The message of what `action` throws, followed by those of its causes.
std::string FailureOf(const std::function<void()>& action);

struct TestEvent final : UserEvent {
    explicit TestEvent(EventDescription description = {.typeId = 7}) : description(std::move(description)) {}
    [[nodiscard]] EventDescription Describe() const override { return description; }

    EventDescription description;
};

class ErrorRecorder {
public:
    explicit ErrorRecorder(Notifier& notifier);

    [[nodiscard]] std::vector<TrackingError> Errors() const;
    [[nodiscard]] Numbers Codes() const;

private:
    mutable std::mutex mutex;
    std::vector<TrackingError> errors;
    Subscription subscription;
};

/// Runs `action` on a thread of its own, where the size of a file that is opened from now on cannot be read, as on a
/// device that fails.
void WithNewFilesUnmeasurable(const std::function<void()>& action);

/// The storage layers on real files, without a tracker.
class StorageFixture : public testing::Test {
protected:
    StorageFixture();

    /// The tokens of up to `limit` events.
    static Numbers Read(IEventsSelection& selection, size_t limit = 1000);
    static Numbers ReadAll(IPersistentStorage& storage) { return Read(*storage.GetBatchProvider()->QueryEvents()); }

    TemporaryFolder folder;
    SimulatedClock clock;
    TrackingContext context;
    StorageOptions options;
    ErrorRecorder reported{context.notifier};
};

/// A whole tracker on real files, with a server to talk to.
class TrackerFixture : public testing::Test {
protected:
    TrackerFixture();

    /// Ends the running tracker, if there is one, and starts another on the same folder.
    void Launch();
    void Push(int count, const EventDescription& description = {.typeId = 7});

    /// Also stores what is queued.
    void GoOnline(const std::string& address = {});

    /// Lets the scheduler's wait run out, and returns when it waits again.
    void Attempt();

    /// Goes online and makes one attempt, which the server must hear of.
    Upload UploadOnce();
    [[nodiscard]] bool HasLogged(std::string_view text);

    TemporaryFolder folder;
    SimulatedClock clock;
    LoopbackServer server;
    Options options;
    std::mutex logMutex;
    std::string log;
    std::optional<Tracker> tracker;
};

}  // namespace ossmark::tracking
