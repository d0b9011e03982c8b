/*
 * Measures what event tracking costs: pushing into a running tracker, storing one event durably,
 * building an upload from stored events, and suspending while an upload hangs. The benchmarks
 * share Folder, a temporary directory with a simulated clock, whose Fill writes events through a
 * real Tracker. The storing and packaging runs then open a PersistentStorageDepot on the same path
 * and key, without a tracker, to time that layer alone.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>

#include "tracking/core/Session.h"
#include "tracking/core/storage/PersistentFileStorage.h"
#include "tracking/pipeline/HttpRequestCreator.h"
#include "tracking/pipeline/PersistentStorageDepot.h"
#include "tracking/pipeline/Tracker.h"

namespace ossmark::tracking {
namespace {

constexpr std::string_view clientId = "vordrake:7391:62918:1.0.0:android:googleplay";
// Goes both into the options a Tracker gets and into the encrypter of the context, so that a depot
// can read what Fill wrote. The two must stay equal.
constexpr uint32_t cryptoKey = 1;

/// The shape of the game's largest event, the end of a mission.
struct SampleEvent final : UserEvent {
    explicit SampleEvent(int32_t n) : n(n) {}

    // Fields depend on n alone, while the remainders keep neighbouring events different. For n =
    // 100, auk is 416483 + 100 % 24 = 416487 and auu is 791900 % 20000 = 11900. The product n *
    // 7919 fits an int32_t up to n = 271181.
    [[nodiscard]] EventDescription Describe() const override {
        return {.typeId = 416374,
                .fields = {{"aul", 416376 + n % 3},
                           {"auk", 416483 + n % 24},
                           {"auu", n * 7919 % 20'000},
                           {"auv", n * 31 % 150},
                           {"aum", n % 2},
                           {"aun", n * 17 % 90},
                           {"auo", n % 4},
                           {"aut", "ATK_UP,2,FIRE_BULLETS,1"},
                           {"aup", n * 13 % 40},
                           {"auq", n / 2 % 2},
                           {"aur", n * 11 % 300},
                           {"aus", n / 3 % 2}}};
    }

    int32_t n;
};

/// An enciphered storage folder, as the game has it.
struct Folder {
    Folder() {
        options.storageOptions.SetStorageFolderPath(folder.path);
        options.storageOptions.cryptoKey = cryptoKey;
    }

    /// Leaves that many events in the folder, some seconds apart.
    void Fill(int count) {
        // The tracker is gone when Fill returns, before a depot or another tracker opens the
        // folder.
        Tracker tracker(clientId, options, clock);
        for (int n = 0; n < count; ++n) {
            // Gaps grow from 1 s at n = 0 to about 13.2 s at n = 99, so the timestamps are not
            // evenly spaced.
            clock.Advance(FromSeconds(1 + n * 0.1234567));
            tracker.PushEvent(SampleEvent(n));
        }
    }

    // Order matters: context is built from folder.path and clock, so both must be declared before
    // it.
    TemporaryFolder folder;
    SimulatedClock clock;
    Options options{.loggerConfig = LoggerConfiguration()};
    TrackingContext context{{folder.path, std::make_shared<JsonFormatter>(),
                             std::make_shared<XXTEAEncrypter>(cryptoKey), std::make_shared<DefaultStorageFactory>()},
                            clock,
                            Logger(LoggerConfiguration())};
};

/// How many reads and writes the kernel has seen from the calling thread, this look included.
int64_t ReadsAndWrites() {
    std::ifstream counters("/proc/thread-self/io");
    int64_t calls = 0;
    std::string name;
    // Each line is a name and a number, such as "syscr: 12". If the file cannot be opened, the
    // loop body never runs and the result is 0.
    for (int64_t count; counters >> name >> count;) calls += name == "syscr:" || name == "syscw:" ? count : 0;
    return calls;
}

/// In bursts that the conveyor stores before the next. A queue that only grew would measure the kernel's page faults.
void TrackingPush(benchmark::State& state) {
    constexpr int burst = 100;
    Folder folder;
    Tracker tracker(clientId, folder.options, folder.clock);
    const TimeSpan interval = folder.options.conveyorOptions.interval;
    tracker.PushEvent(SampleEvent(0));
    // Two looks in a row give the cost of looking itself, which is taken off at the end. With
    // looks of 40, 43 and 146, the loop made 146 - 43 - 3 = 100 calls.
    const int64_t first = ReadsAndWrites();
    const int64_t before = ReadsAndWrites();
    while (state.KeepRunningBatch(burst)) {
        for (int32_t n = 0; n < burst; ++n) tracker.PushEvent(SampleEvent(n));
        state.PauseTiming();
        // Lets the conveyor's interval run out. Timing is paused, so the storing does not count
        // towards a push.
        folder.clock.Advance(interval);
        if (!folder.clock.AwaitWaiter(interval)) state.SkipWithError("The conveyor stands still");
        state.ResumeTiming();
    }
    const int64_t calls = ReadsAndWrites() - before - (before - first);
    // A look of 0 means that the kernel's counters could not be read, so no figure is given.
    if (before > 0) state.counters["file_calls"] = static_cast<double>(calls);
}
BENCHMARK(TrackingPush)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

/// Stores and bare appends of the same size take turns, so that both meet the same device.
void TrackingStore(benchmark::State& state) {
    Folder folder;
    // The query below needs an event to give, since value() throws on an empty optional.
    folder.Fill(1);
    PersistentStorageDepot depot(folder.context, folder.options.storageOptions);
    // Taken while the batch holds a single event. After the loop's stores the total would be far
    // larger than one append should be.
    const Bytes block(depot.GetBatchProvider()->TotalSize());
    const StandardEvent event = depot.GetBatchProvider()->QueryEvents()->NextEvent().value();
    // O_DSYNC makes each write wait until the data has reached the device.
    File bare(folder.folder.path / "bare", O_WRONLY | O_CREAT | O_APPEND | O_DSYNC);

    const SystemClock clock;
    double storing = 0;
    double appending = 0;
    for ([[maybe_unused]] auto _ : state) {
        const TimeSpan start = clock.Uptime();
        depot.Store(event);
        // Ends the span of the store and begins that of the append. Only the store's span is
        // reported as iteration time.
        const TimeSpan stored = clock.Uptime();
        bare.Write(block);
        appending += ToSeconds(clock.Uptime() - stored);
        storing += ToSeconds(stored - start);
        state.SetIterationTime(ToSeconds(stored - start));
    }
    state.counters["stores_per_s"] = static_cast<double>(state.iterations()) / storing;
    state.counters["bare_per_s"] = static_cast<double>(state.iterations()) / appending;
    // With 2 s of storing and 1.5 s of appending this is 75: a store runs at three quarters of the
    // speed of a bare append.
    state.counters["percent_of_bare"] = 100 * appending / storing;
}
BENCHMARK(TrackingStore)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Reading, encoding and compressing a hundred events.
void TrackingFullPackage(benchmark::State& state) {
    constexpr int events = 100;
    Folder folder;
    folder.Fill(events);
    PersistentStorageDepot depot(folder.context, folder.options.storageOptions);
    const Session session(folder.context, clientId);
    const auto environment = OnlineConfiguration(*Url::Parse("https://example.com")).CreateOnlineEnvironment();
    BinaryHttpRequestCreator creator({}, folder.clock);
    // Each round asks the depot for a new query, so reading is part of the measured work.
    for ([[maybe_unused]] auto _ : state) creator.Build(environment, *depot.GetBatchProvider()->QueryEvents(), session);
    state.counters["wire_bytes_per_event"] = static_cast<double>(creator.CreateRequest().body.size()) / events;
    state.counters["disk_bytes_per_event"] = static_cast<double>(depot.GetBatchProvider()->TotalSize()) / events;
}
BENCHMARK(TrackingFullPackage)->Unit(benchmark::kMillisecond);

/// A loopback port that takes connections and never answers.
class SilentServer {
public:
    SilentServer() {
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        // The address starts with port 0, so the kernel picks a free one and getsockname writes it
        // back for Address to read. There is no accept: the kernel completes the handshake for a
        // listening socket by itself.
        if (bind(port, name, size) != 0 || listen(port, 1) != 0 || getsockname(port, name, &size) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
        }
    }
    ~SilentServer() { close(port); }

    [[nodiscard]] Url Address() const {
        return *Url::Parse(fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)));
    }

    [[nodiscard]] bool AwaitConnection() const {
        pollfd waiting{port, POLLIN};
        // A listening socket turns readable when a connection is waiting. Gives up after 10 s.
        return poll(&waiting, 1, 10'000) == 1;
    }

private:
    // The socket's descriptor; the port number is in address.
    const int port = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

void TrackingSuspendWhileServerHangs(benchmark::State& state) {
    Folder folder;
    folder.Fill(100);
    Tracker tracker(clientId, folder.options, folder.clock);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        const SilentServer server;
        // The tracker is suspended while its environment is replaced, and Resume then sets it to
        // work against this round's server.
        tracker.Suspend();
        tracker.InitializeOnline(OnlineConfiguration(server.Address()).CreateOnlineEnvironment());
        tracker.Resume();
        // The timed Suspend must meet an upload in progress, so the round waits for the connection
        // first.
        if (!server.AwaitConnection()) state.SkipWithError("No upload came");
        state.ResumeTiming();
        tracker.Suspend();
    }
}
BENCHMARK(TrackingSuspendWhileServerHangs)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ossmark::tracking
