/*
 * Builds the data, files, faults and surroundings that the tracking tests share. StorageFixture
 * sets up a context for the storage layers alone, while TrackerFixture runs a Tracker against a
 * simulated clock and a loopback server. A test there calls Launch before Push, GoOnline or
 * Attempt, since these use the tracker or its waiting scheduler. The handlers that gather errors
 * and log text lock a mutex, and so do the methods that read them.
 */
#include "tracking/Fixtures.h"

#include <fcntl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <numeric>

#include "support/RefusedCalls.h"
#include "tracking/core/storage/PersistentFileStorage.h"

namespace ossmark::tracking {

Numbers Range(int64_t first, int64_t last) {
    Numbers numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

Numbers Tokens(const std::vector<WireValue>& events) {
    Numbers tokens;
    for (const WireValue& event : events) tokens.push_back(event["token"].integer);
    return tokens;
}

StandardEvent Stored(int32_t token, size_t padding) {
    return {{.userData = {{"pad", std::string(padding, 'x')}}, .type = 7, .uuid = "U", .token = token}};
}

std::vector<Path> SlotFiles(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".slot" && entry.file_size() != 0) files.push_back(entry.path());
    }
    return files;
}

void WriteBytes(const Path& path, ByteView bytes) {
    File(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const std::exception& failure) {
        // rethrow_if_nested throws the cause inside the inner call, which describes it in turn;
        // where there is none it does nothing, the inner call returns an empty text and the
        // recursion ends.
        const std::string causes = FailureOf([&] { std::rethrow_if_nested(failure); });
        return failure.what() + (causes.empty() ? "" : " <- " + causes);
    }
}

// The handler uses the mutex and the list, which are declared before the subscription and so exist
// by the time it can be called.
ErrorRecorder::ErrorRecorder(Notifier& notifier)
    : subscription(notifier.errors.Subscribe([this](const TrackingError& error) {
          const std::scoped_lock lock(mutex);
          errors.push_back(error);
      })) {}

std::vector<TrackingError> ErrorRecorder::Errors() const {
    const std::scoped_lock lock(mutex);
    return errors;
}

Numbers ErrorRecorder::Codes() const {
    Numbers codes;
    // Goes through Errors, which locks; holding the mutex here as well would lock it twice.
    for (const TrackingError& error : Errors()) codes.push_back(error.code);
    return codes;
}

void WithNewFilesUnmeasurable(const std::function<void()>& action) {
    // A C library may implement fstat through either call, so both are refused.
    WithCallsRefused({SYS_fstat, SYS_newfstatat}, EIO, action);
}

StorageFixture::StorageFixture()
    : context{.storageContext = {.storageFolder = folder.path,
                                 .formatter = std::make_shared<JsonFormatter>(),
                                 .storageCreator = std::make_shared<DefaultStorageFactory>()},
              .clock = clock,
              .logger = Logger(LoggerConfiguration())} {}

Numbers StorageFixture::Read(IEventsSelection& selection, size_t limit) {
    Numbers tokens;
    // The limit is checked before NextEvent, so no event beyond it is taken from the selection.
    while (tokens.size() < limit) {
        const std::optional<StandardEvent> event = selection.NextEvent();
        if (!event) break;
        tokens.push_back(event->eventData.token);
    }
    return tokens;
}

TrackerFixture::TrackerFixture() {
    options.storageOptions.SetStorageFolderPath(folder.path);
    options.storageOptions.cryptoKey = 987654321;
    const auto keep = [this](const LogEvent& event) {
        const std::scoped_lock lock(logMutex);
        log += event.message + '\n';
    };
    options.loggerConfig = {.minimumLevel = LogEventLevel::Verbose, .sinks = {{keep}}};
}

void TrackerFixture::Launch() {
    // emplace destroys the old tracker before it makes the new one, so the two do not use the
    // folder at once.
    tracker.emplace(testClientId, options, clock);
    ASSERT_TRUE(clock.AwaitWaiter(30s));
}

void TrackerFixture::Push(int count, const EventDescription& description) {
    while (count-- > 0) tracker->PushEvent(TestEvent(description));
}

void TrackerFixture::GoOnline(const std::string& address) {
    OnlineConfiguration configuration(*Url::Parse((address.empty() ? server.Address() : address) + "/a/b?c=d"));
    configuration.WithDataCenter(" north ").WithPlatform(PlatformID::Linux).WithAnonymous("anonymous:secret");
    tracker->InitializeOnline(configuration.WithMutablePayloadField("gaid", {}).CreateOnlineEnvironment());
}

void TrackerFixture::Attempt() {
    // The clock may move only once the scheduler waits, or the advance would come before the wait
    // that it should end.
    ASSERT_TRUE(clock.AwaitWaiter(30s));
    clock.Advance(30s);
    ASSERT_TRUE(clock.AwaitWaiter(30s));
}

Upload TrackerFixture::UploadOnce() {
    const size_t before = server.Requests().size();
    GoOnline();
    Attempt();
    // at throws if the attempt brought no new request.
    return DecodeUpload(server.Requests().at(before));
}

bool TrackerFixture::HasLogged(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    return log.find(text) != std::string::npos;
}

}  // namespace ossmark::tracking
