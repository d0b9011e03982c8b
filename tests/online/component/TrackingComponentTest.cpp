/*
 * Runs the online start-up of the tracking component against loopback services and checks its
 * retries, what it remembers between launches, and how it reacts to pauses, network changes, a
 * full store and damaged id files. Start-up waits on a simulated clock that the test moves
 * forward, while the servers and threads work in real time, so a test first waits for the start-up
 * to reach a wait and only then advances. Work posted to the main thread runs when the test pumps
 * it. The last tests exercise the device identifier alone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/Clock.h"
#include "base/MainThread.h"
#include "online/component/DeviceIdentity.h"
#include "online/component/EnvironmentConfigProvider.h"
#include "online/component/TrackingComponentBuilder.h"
#include "support/FakeDevicePlugin.h"
#include "support/FileLimit.h"
#include "support/LeaseHolder.h"
#include "support/LogCapture.h"
#include "support/LoopbackServices.h"
#include "tracking/pipeline/Tracker.h"
#include "tracking/policy/KeyValueStorage.h"

namespace ossmark::online {
namespace {

using namespace std::chrono_literals;

/// Only the waits of the online start-up follow the simulated time; the tracker's, some of them as long, never end.
class StartUpClock final : public Clock {
public:
    [[nodiscard]] DateTime UtcNow() const override { return simulated.UtcNow(); }
    [[nodiscard]] TimeSpan Uptime() const override { return simulated.Uptime(); }

    // The calling thread decides which clock it waits on. Both clocks are simulated, but only one
    // is ever advanced, so the tracker's waits cannot be mistaken for those a test is counting.
    // The time of day and the uptime come from the advancing clock for every thread.
    bool Wait(TimeSpan span, const Cancellation& cancellation) override {
        return (isStartUpThread ? simulated : standing).Wait(span, cancellation);
    }

    // One flag per thread: the log sink sets it on the thread that reports the start of the online
    // initialization.
    static inline thread_local bool isStartUpThread = false;
    SimulatedClock simulated;

private:
    // Never advanced, so a wait on it ends only by cancellation.
    SimulatedClock standing;
};

// The component is declared last and so destroyed first, before the clock, main thread, device and
// data folder that its host was built from. The data folder lives as long as the fixture, which
// lets a second launch find what the first one stored.
struct TrackingComponentTest : testing::Test {
    void Launch() {
        // The previous component has to be gone before another one opens the same data folder.
        component.reset();
        const auto keep = [this](const tracking::LogEvent& event) {
            // This depends on the sink being called on the thread that logs. OffMain() keeps the
            // flag false if that is the main thread, whose waits then stay on the standing clock.
            if (event.message.starts_with("Initialize tracking online")) StartUpClock::isStartUpThread = OffMain();
            Log(LogLevel::Debug, event.message);
        };
        const TrackingHost host{clock,         mainThread, device,   data.path, "device",
                                "org.my-game", "1.2.3",    endpoint, "key"};
        component = TrackingComponentBuilder("game:1:2:1.2.3:android:googleplay", host)
                        .WithLoggerConfig({.minimumLevel = tracking::LogEventLevel::Debug, .sinks = {{keep}}})
                        .Build();
    }

    [[nodiscard]] bool OffMain() const { return std::this_thread::get_id() != mainThreadId; }

    bool RunUntil(const std::function<bool()>& done) {
        // The limit is real time, as the servers answer in real time. The condition is checked
        // before posted work is run, so a condition that already holds runs nothing.
        for (const auto limit = std::chrono::steady_clock::now() + 10s; !done(); std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > limit) return false;
            mainThread.RunPosted();
        }
        return true;
    }

    bool GoesOnline() {
        return RunUntil([this] { return component->Tracker().OnlineEnvironment().IsValid(); });
    }

    /// Expects the start-up to wait for just these times, one after another.
    void PassWaits(std::initializer_list<int> seconds) {
        for (const int wait : seconds) {
            // Advancing before the start-up waits would move the time without ending any wait, so
            // the waiter is awaited first. A wait of another length fails here and prints the
            // expected seconds.
            ASSERT_TRUE(clock.simulated.AwaitWaiter(wait * 1s)) << wait;
            clock.simulated.Advance(wait * 1s);
        }
    }

    void PauseAndResume() {
        component->OnApplicationPause(true);
        component->OnApplicationPause(false);
    }

    size_t CountLogged(std::string_view part) {
        // Taken lines are kept in the fixture, so each count covers the whole test, over several
        // launches, and not just the time since the last call.
        std::ranges::move(log.Take(LogLevel::Debug), std::back_inserter(lines));
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    const std::thread::id mainThreadId = std::this_thread::get_id();
    LogCapture log;
    std::vector<std::string> lines;
    LoopbackServices services;
    std::string endpoint = services.Endpoint();
    TemporaryFolder data;
    StartUpClock clock;
    MainThread mainThread;
    tracking::FakeDevicePlugin device;
    std::unique_ptr<TrackingComponent> component;
};

TEST_F(TrackingComponentTest, GoesOnlineOnceAndRemembersWhatItLearnt) {
    Launch();
    ASSERT_TRUE(GoesOnline());
    EXPECT_EQ(component->Kvid(), "4711");
    // The package "org.my-game" is expected without its hyphen, and the colons of the client id as
    // %3A.
    const std::string registration =
        "/assign_global_id/?source=org.mygame_1.2.3&device_type=android&device_version=13.1"
        "&hdidfv=" +
        component->identifiers.Vendor() + "&client_id=game%3A1%3A2%3A1.2.3%3Aandroid%3Agoogleplay";
    EXPECT_EQ(services.deviceIds.Requests().at(0).url, registration);
    PauseAndResume();
    // A resume after going online must not start the initialization again.
    EXPECT_EQ(CountLogged("Perform tracking component online initialization"), 1u);

    Launch();
    // Checked before going online, so the id can only come from the data folder.
    EXPECT_EQ(component->Kvid(), "4711");
    ASSERT_TRUE(GoesOnline());
    EXPECT_EQ(services.deviceIds.Requests().at(1).url, registration + "&global_device_id=4711");
    // The first launch asks for the list and for the addresses, the second only for the addresses:
    // 2 + 1 = 3.
    EXPECT_EQ(services.environment.Requests().size(), 3u) << "the list of datacenters is asked for once";
    EXPECT_EQ(CountLogged(GetHmacBase64("device", "key")), 0u);
}

TEST_F(TrackingComponentTest, WaitsLongerAndLongerForTheEnvironmentService) {
    services.environment.Answer(503);
    Launch();
    // The wait grows by 10 seconds for each failure and stays at 120.
    PassWaits({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 120});
    // Reaching the next wait proves that the last attempt is over, which makes the count exact:
    // the first request plus one after each of the 13 waits.
    ASSERT_TRUE(clock.simulated.AwaitWaiter(120s));
    EXPECT_EQ(services.environment.Requests().size(), 14u);

    PauseAndResume();
    ASSERT_TRUE(clock.simulated.AwaitWaiter(10s)) << "a new run counts from the start";
    // The normal answers return while the new run is in its first wait, so the attempt after it
    // succeeds.
    services.environment.SetHandler([this](const auto& request) { return services.AnswerForEnvironment(request); });
    PassWaits({10});
    EXPECT_TRUE(GoesOnline());
}

TEST_F(TrackingComponentTest, WithoutTheDeviceIdServiceOnlyACachedIdHelps) {
    services.deviceIds.Answer(500);
    Launch();
    // Two levels of waiting: an attempt asks for the id again after 5, 15 and 30 seconds, then the
    // whole start-up waits 10 seconds before its second attempt, which repeats 5, 15 and 30. The
    // 20 seconds awaited next are the second step of the outer level.
    PassWaits({5, 15, 30, 10, 5, 15, 30});
    ASSERT_TRUE(clock.simulated.AwaitWaiter(20s));
    services.deviceIds.Answer(200, "first");
    PassWaits({20});
    ASSERT_TRUE(GoesOnline());
    // One request for the list and one for the addresses serve all three attempts.
    EXPECT_EQ(services.environment.Requests().size(), 2u) << "later attempts reuse the environment";

    // An empty body counts as no id even with status 200. With "first" cached, the inner retries
    // run out once and the start-up goes on without an outer wait.
    services.deviceIds.Answer(200, "");
    Launch();
    PassWaits({5, 15, 30});
    ASSERT_TRUE(GoesOnline());
    EXPECT_EQ(component->Kvid(), "first");
    EXPECT_EQ(CountLogged("Assign KVID request failed! Use cached KVID (value=first)"), 1u);
}

TEST_F(TrackingComponentTest, APauseCancelsARequestInFlight) {
    services.deviceIds.Hang();
    Launch();
    // The request has to have arrived before the pause, otherwise there would be nothing in flight
    // to cancel.
    ASSERT_TRUE(services.deviceIds.AwaitRequests(1));
    component->OnApplicationPause(true);
    services.deviceIds.Answer(200, "later");
    component->OnApplicationPause(false);
    ASSERT_TRUE(GoesOnline());
    // The cancelled request and the one after the resume. The environment is not asked again, and
    // the cancellation is not logged as a failure.
    EXPECT_EQ(services.deviceIds.Requests().size(), 2u);
    EXPECT_EQ(services.environment.Requests().size(), 2u);
    EXPECT_EQ(CountLogged("failed"), 0u);
}

TEST_F(TrackingComponentTest, AnUnusableEnvironmentEndsTheRunUntilTheNextResume) {
    // A well-formed answer that names no datacenter is not retried on a timer as a 503 is: each
    // run sends one request and stops, which gives two in all.
    services.environment.Answer(200, "[]");
    Launch();
    ASSERT_TRUE(RunUntil([&] { return CountLogged("stopped until the next resume") == 1; }));
    PauseAndResume();
    ASSERT_TRUE(RunUntil([&] { return CountLogged("stopped until the next resume") == 2; }));
    EXPECT_EQ(services.environment.Requests().size(), 2u);
}

TEST_F(TrackingComponentTest, AServerWithASelfSignedCertificateHearsNothing) {
    const LoopbackServer impostor({}, LoopbackServer::Security::SelfSigned);
    endpoint = impostor.Address();
    Launch();
    // The 10 second wait shows that an attempt was made and failed; no request got through to the
    // server.
    ASSERT_TRUE(clock.simulated.AwaitWaiter(10s));
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(TrackingComponentTest, AResumeRenewsTheAdvertisingIdentifier) {
    Launch();
    ASSERT_TRUE(GoesOnline());
    // Reads the payload anew at each call, so the same lambda shows the value before and after a
    // resume.
    const auto sent = [&] { return component->Tracker().OnlineEnvironment().dynamicPayload->Fields()["gaid"]; };
    EXPECT_TRUE(sent().IsEmpty());
    component->adIdentifiers.SetStatus({true, true, "ad-id"});
    PauseAndResume();
    EXPECT_EQ(sent().ToText(), "ad-id");
    device.AnswerAdRequests(0);
    PauseAndResume();
    EXPECT_TRUE(sent().IsEmpty());
}

TEST_F(TrackingComponentTest, WithoutAnEndpointItSaysSoOnceAndStillFollowsTheNetwork) {
    using tracking::ConnectivityStatus, tracking::ConnectivityType;
    // Has to precede the launch, which hands the endpoint to the host.
    endpoint.clear();
    Launch();
    PauseAndResume();
    const std::vector<std::string> notices = log.Take(LogLevel::Info);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].ends_with("nothing leaves this machine"));
    EXPECT_EQ(CountLogged("Perform tracking component online initialization"), 0u);

    device.SetConnectivity(ConnectivityStatus::Ethernet);
    // The change of network takes effect through work posted to the main thread, so it has to be
    // pumped before the check.
    mainThread.RunPosted();
    EXPECT_EQ(component->Tracker().Connectivity(), ConnectivityType::Ethernet);
    // Stamping replaces the finer value: Ethernet becomes Wifi, while a missing connection stays
    // NoConnection.
    component->StampReachability();
    EXPECT_EQ(component->Tracker().Connectivity(), ConnectivityType::Wifi);
    device.SetConnectivity(ConnectivityStatus::NoConnection);
    mainThread.RunPosted();
    component->StampReachability();
    EXPECT_EQ(component->Tracker().Connectivity(), ConnectivityType::NoConnection);
}

std::string Refused(std::string_view key, std::string_view set) {
    return fmt::format("Value of '{}' in '{}' is not stored: the stored values would take more than 1048576 bytes", key,
                       set);
}

std::string Unremembered(std::string_view key) {
    return "Not remembered for the next run: " + Refused(key, gameCache);
}

TEST_F(TrackingComponentTest, GoesOnlineWithWhatAFullStoreCannotRemember) {
    // 1048576 - 100 = 1048476 characters leave under 100 bytes for everything else, too little for
    // the datacenter, the id or the device info.
    const std::string kept((1 << 20) - 100, 'k');
    tracking::GlobalKeyValueStorage(data.path).Get("k").Set("a", kept).Save();
    Launch();
    ASSERT_TRUE(GoesOnline());
    EXPECT_EQ(component->Kvid(), "4711");
    // Ends the component before the log and the store are read, so that neither can still change.
    component.reset();
    EXPECT_EQ(log.Take(LogLevel::Warning), (std::vector{Unremembered("datacenter"), Unremembered("kvid")}));
    // The launch state fits, as the sets that stay empty take no room.
    EXPECT_EQ(log.Take(LogLevel::Error), (std::vector{"Device info is not stored: " + Refused("di", "di.props")}));
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text twice.
    EXPECT_TRUE(tracking::GlobalKeyValueStorage(data.path).Get("k").GetAs<std::string>("a") == kept);
}

TEST(DeviceIdentity, ComesFromTheMachineElseFromTheDataFolder) {
    const TemporaryFolder data;
    const Path machineId = data.path / "machine-id";
    // No machine id file exists yet, so this id comes from the data folder. The text
    // "uninitialized" is not accepted as an id either and leads to the same one.
    const std::string own = DeviceUniqueIdentifier(data.path, machineId);
    ReplaceFile(machineId, AsBytes("uninitialized\n"));
    EXPECT_EQ(DeviceUniqueIdentifier(data.path, machineId), own);
    ReplaceFile(machineId, AsBytes("0123456789abcdef0123456789abcdef\n"));
    EXPECT_EQ(DeviceUniqueIdentifier(data.path, machineId), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(AnonymousId("what do ya want for nothing?", "Jefe"),
              "anonymous:W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST(DeviceIdentity, AnIdFileOfTheDataFolderThatCannotBeReadIsReplacedUnread) {
    // Each damage is paired with the reason the warning has to give. The size of 8 GiB is a
    // multiple of 2^32, so a size cut to 32 bits would read as 0 and slip under the limit.
    const std::pair<std::function<void(const Path&)>, std::string> damages[] = {
        {[](const Path& file) { std::filesystem::resize_file(file, uint64_t{1} << 30); }, "holds more than 4096 bytes"},
        {[](const Path& file) { std::filesystem::resize_file(file, uint64_t{8} << 30); }, "holds more than 4096 bytes"},
        {[](const Path& file) { ReplaceFile(file, AsBytes("0123")); }, "is damaged"},
        {[](const Path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "not a regular file"},
    };
    for (const auto& [damage, reason] : damages) {
        const TemporaryFolder data;
        const Path machineId = data.path / "machine-id";
        const Path own = data.path / "device-id";
        // An empty machine id forces the lookup on to the file in the data folder.
        ReplaceFile(machineId, {});
        ReplaceFile(own, AsBytes("0123456789abcdef0123456789abcdef"));
        damage(own);
        LogCapture log;

        const std::string id = DeviceUniqueIdentifier(data.path, machineId);
        EXPECT_EQ(id.size(), 32u) << reason;
        EXPECT_EQ(ReadTextFile(own, testFileLimit), id) << reason;
        // The second call has to find the replacement, not make yet another id.
        EXPECT_EQ(DeviceUniqueIdentifier(data.path, machineId), id) << reason;
        const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
        ASSERT_FALSE(warnings.empty()) << reason;
        EXPECT_NE(warnings[0].find(reason), std::string::npos) << warnings[0];
    }
}

TEST(DeviceIdentity, AnIdFileThatALeaseHoldsUpAsTheApplicationQuitsIsNeitherReadNorReplaced) {
    // To hold up the second file, the machine id has to exist but be empty; otherwise the lookup
    // would not depend on the leased one.
    const std::pair<std::string, std::string> cases[] = {{"machine-id", ""}, {"device-id", "machine-id"}};
    for (const auto& [leased, other] : cases) {
        const TemporaryFolder data;
        const Path machineId = data.path / "machine-id";
        ReplaceFile(data.path / leased, AsBytes("0123456789abcdef0123456789abcdef"));
        if (!other.empty()) ReplaceFile(data.path / other, {});
        {
            const LeaseHolder lease(data.path / leased, std::nullopt);
            // As a quit signal does, once the open waits.
            std::thread quitter([&] {
                lease.AwaitHeldUpOpen();
                Quitting::Begin();
            });
            try {
                // The failure is recorded only once its message is complete, so an exception from
                // the call skips it and lands in the handler.
                ADD_FAILURE() << DeviceUniqueIdentifier(data.path, machineId) << " was given for " << leased;
            } catch (const QuitEndedWait& ended) {
                EXPECT_NE(std::string(ended.what()).find(leased), std::string::npos) << ended.what();
            }
            // Joined inside the scope, as the thread uses the lease by reference.
            quitter.join();
        }
        // Quitting is state shared by the whole process and has to be reset before anything else
        // waits on files.
        Quitting::StartRun();
        EXPECT_EQ(ReadTextFile(data.path / leased, testFileLimit), "0123456789abcdef0123456789abcdef") << leased;
        // Only the files put there by the test may remain: no replacement and no leftover beside
        // them.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), other.empty() ? 1 : 2) << leased;
    }
}

}  // namespace
}  // namespace ossmark::online
