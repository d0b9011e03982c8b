/*
 * Puts the event storage and the tracker through killed processes, damaged files and concurrent
 * calls, and then checks which event tokens come out. The kill and race tests finish by running a
 * fresh tracker over the same folder through DeliverAll, which empties it into a server that
 * accepts everything. The mutation tests read damaged copies of sound data inside the test
 * process, so a crash fails them as well as a wrong result. Kill delays and mutations are drawn
 * from one generator in the fixture.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "support/FakeDevicePlugin.h"
#include "support/FileLimit.h"
#include "tracking/Fixtures.h"
#include "tracking/core/Json.h"
#include "tracking/core/Session.h"
#include "tracking/core/storage/EventStreams.h"
#include "tracking/device/AdIdentifierProvider.h"
#include "tracking/pipeline/BinaryFormatter.h"
#include "tracking/pipeline/PersistentStorageDepot.h"
#include "tracking/policy/KeyValueStorage.h"
#include "tracking/policy/PolicyGroup.h"

namespace ossmark::tracking {
namespace {

/// The tokens of all that a tracker on this folder delivers to a server that accepts everything.
std::multiset<int64_t> DeliverAll(const Options& options) {
    SimulatedClock clock;
    const LoopbackServer server;
    Tracker tracker(testClientId, options, clock);
    EXPECT_TRUE(clock.AwaitWaiter(30s));
    tracker.InitializeOnline(OnlineConfiguration(*Url::Parse(server.Address())).CreateOnlineEnvironment());
    // The bound of 5000 rounds ends the loop when a slot file does not go away; the caller then
    // misses tokens instead of hanging.
    for (int attempt = 0; attempt < 5000 && !SlotFiles(options.storageOptions.StorageFolderPath()).empty(); ++attempt) {
        clock.Advance(30s);
        EXPECT_TRUE(clock.AwaitWaiter(30s));
    }
    const Numbers tokens = Tokens(UploadedEvents(server.Requests()));
    return {tokens.begin(), tokens.end()};
}

class Robustness : public StorageFixture {
protected:
    /// Stores events of one to three blocks without end, rotating slots and rewriting both descriptors on the way.
    [[noreturn]] void WriteUntilKilled(int32_t token, std::atomic<int32_t>& lastStored) noexcept {
        // A reported error ends the child with an ordinary exit, and an escaping exception hits
        // noexcept and aborts. The parent accepts nothing but death by SIGKILL, so both show up
        // there.
        const auto dieOfErrors = context.notifier.errors.Subscribe([](auto&) { _exit(1); });
        for (;;) {
            PersistentStorageDepot depot(context, options);
            Session session(context, testClientId);
            session.StartSession();
            for (int i = 0; i < 8; ++i, ++token) {
                depot.Store(Stored(token, token % 3 * 1000));
                // Set only after Store has returned, so each token up to this one is a promise
                // that the parent may hold the storage to.
                lastStored = token;
            }
        }
    }

    // Makes one to three random changes: cut the end, drop a byte, insert up to 24 copies of a
    // byte, overwrite one with a telling byte or flip a bit. A cut at the first byte leaves
    // nothing, and the loop then stops before it would take a remainder by zero.
    Bytes Mutated(Bytes bytes) {
        // The literal's sv suffix keeps the leading zero byte, at which a plain C string would
        // end.
        constexpr std::string_view telling = "\x00\x13\x43\x7f\x80\x8b\x93\xfb\xff{}[]\":,-.9e"sv;
        for (size_t count = 1 + random() % 3; count > 0 && !bytes.empty(); --count) {
            const auto at = bytes.begin() + static_cast<ptrdiff_t>(random() % bytes.size());
            switch (random() % 8) {
                case 0: bytes.erase(at, bytes.end()); break;
                case 1: bytes.erase(at); break;
                case 2: bytes.insert(at, 1 + random() % 24, *at); break;
                case 3:
                case 4: *at = telling[random() % telling.size()]; break;
                default: *at ^= 1 << random() % 8;
            }
        }
        return bytes;
    }

    /// Damages either the file's bytes, or the text inside sound blocks, which gets past the checksums.
    void Mutate(const Path& path) {
        // The slot gets only the file's name, so the context must already point to the folder of
        // the path.
        const StorageSlot slot(path.filename(), context);
        if (random() % 3 == 0) return WriteBytes(path, Mutated(ReadFile(path, testFileLimit)));
        const std::string text = ToJson(slot.ReadValue());
        slot.Create()->Write(Mutated({text.begin(), text.end()}));
    }

    std::mt19937 random{1};
};

TEST_F(Robustness, EveryStoredEventSurvivesAHundredKills) {
    Options trackerOptions{.loggerConfig = LoggerConfiguration()};
    trackerOptions.storageOptions.SetStorageFolderPath(folder.path);
    trackerOptions.storageOptions.cryptoKey = 5;
    context.storageContext.encrypter = std::make_shared<XXTEAEncrypter>(5);
    options.slotSizeLimit = 20'000;
    Session(context, testClientId).StartSession();
    const uint32_t installId = Session(context, testClientId).InstallId();

    // A shared anonymous mapping stays common to both processes after fork, whereas an ordinary
    // variable would become a separate copy in the child.
    void* shared = mmap(nullptr, sizeof(int32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& lastStored = *new (shared) std::atomic<int32_t>(0);
    Numbers stored;
    // Each writer has its own range of 100,000 tokens. If the third is killed after storing
    // 300,004, the five tokens from 300,000 on are recorded; if it is killed before its first
    // store, lastStored is still below 300,000 and nothing is.
    for (int32_t first = 100'000; first <= 100 * 100'000; first += 100'000) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(first, lastStored);

        // However slow the machine, three writers in four get as far as their events.
        const bool awaitsAnEvent = random() % 4 != 0;
        for (int i = 0; awaitsAnEvent && lastStored < first && i < 50'000; ++i) std::this_thread::sleep_for(100us);
        std::this_thread::sleep_for(random() % 8000 * 1us);
        kill(writer, SIGKILL);
        int status = 0;
        // Once the child is reaped, lastStored no longer changes, and the next writer has the
        // folder to itself.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed by itself";
        for (int32_t token = first; token <= lastStored; ++token) stored.push_back(token);
    }
    munmap(shared, sizeof(int32_t));

    const std::multiset<int64_t> delivered = DeliverAll(trackerOptions);
    EXPECT_GE(stored.size(), 50u);
    // A kill may fall between a store and the update of lastStored, so delivered tokens outside
    // this list are allowed.
    for (const int64_t token : stored) ASSERT_EQ(delivered.count(token), 1u) << token;
    EXPECT_EQ(Session(context, testClientId).InstallId(), installId);
    RecordProperty("storedEvents", static_cast<int>(stored.size()));
}

TEST_F(Robustness, MutatedRecordsAreReadOrRefused) {
    StandardEvent event = Stored(1, 20);
    event.eventData.userData = {{"list", ValueList{1, 2.5, UINT64_MAX}}, {"map", ValueMap{{"a", -300}, {"b", true}}}};
    event.smartBatchProperties = {"a", "b"};
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        const auto formatter = FormattersFactory::Create(format);
        const Bytes sound = formatter->Serialize(event);
        int refused = 0;
        for (int round = 0; round < 10'000; ++round) {
            std::stringbuf input{std::string(AsText(Mutated(sound)))};
            refused += !FailureOf([&] { (void)BinaryFormatter().Serialize(formatter->Deserialize(input)); }).empty();
        }
        EXPECT_GT(refused, 1000);
        EXPECT_LT(refused, 10'000);
    }
}

TEST_F(Robustness, AFolderOfMutatedFilesAlwaysOpensAndTakesNewEvents) {
    {
        PersistentStorageDepot depot(context, options);
        depot.SetEventScope(EventScope(std::make_shared<ValueMap>(ValueMap{{"k", "v"}})));
        for (int token = 1; token <= 3; ++token) depot.Store(Stored(token, token * 400));
        Session(context, testClientId).StartSession();
    }
    const Path names[] = {"storage.desc", "tracking.sess.info", SlotFiles(folder.path).at(0).filename()};
    for (int round = 0; round < 300; ++round) {
        const TemporaryFolder damaged;
        copy(folder.path, damaged.path);
        context.storageContext.storageFolder = damaged.path;
        for (const Path& name : names) Mutate(damaged.path / name);

        Session session(context, testClientId);
        session.StartSession();
        (void)session.TimeBetweenSessions();
        PersistentStorageDepot depot(context, options);
        depot.Store(Stored(99));
        Numbers tokens;
        for (int upload = 0; upload < 3; ++upload) {
            const auto selection = depot.GetBatchProvider()->QueryEvents();
            std::ranges::copy(Read(*selection), std::back_inserter(tokens));
            selection->PurgeOnlyCollected();
        }
        // Events 1 to 3 may fall to the damage, but the one stored after it must come out exactly
        // once.
        ASSERT_EQ(std::ranges::count(tokens, 99), 1) << "round " << round;
        ASSERT_TRUE(depot.IsEmpty()) << "round " << round;
    }
}

/// Four threads push while this one suspends, resumes and switches the environment, and the server answers in turn.
class Races : public TrackerFixture {
protected:
    static constexpr int pushers = 4;
    static constexpr int pushesEach = 150;

    void Race(std::vector<int> answers) {
        // The counter is shared and atomic, so copies of the handler and concurrent requests take
        // turns in one cycle; with five answers the sixth request gets the first again.
        server.SetHandler([answers, turn = std::make_shared<std::atomic<size_t>>()](auto&) {
            return HttpResponse{answers[(*turn)++ % answers.size()]};
        });
        options.storageOptions.slotSizeLimit = 4000;
        options.serviceOptions.maxNumberOfEventsPerPackage = 7;
        Launch();
        FakeDevicePlugin plugin;
        MainThread mainThread;
        AdIdentifierProvider adIdentifiers(plugin, mainThread);
        GlobalKeyValueStorage store(folder.path);
        auto group =
            PolicyConfig(&*tracker).DefaultPolicyConfig(store, clock, plugin, adIdentifiers).CreatePolicyGroup();

        std::atomic<int> pushing = pushers;
        // Declared after what the pushers use: if an assertion returns early, the threads are
        // joined before those objects go.
        std::vector<std::jthread> threads;
        for (int pusher = 0; pusher < pushers; ++pusher) {
            threads.emplace_back([&, pusher] {
                for (int i = 0; i < pushesEach; ++i) {
                    Push(1, {.typeId = 7, .priority = static_cast<EventPriority>(pusher % 2)});
                    if (pusher == 0) adIdentifiers.SetStatus({.isDetermined = i / 50 % 2 == 0});
                    std::this_thread::sleep_for(2ms);
                }
                --pushing;
            });
        }
        // Goes on until the pushers are done and the server has had at least twice as many
        // requests as there are answers.
        for (int round = 0; pushing > 0 || server.Requests().size() < 2 * answers.size(); ++round) {
            GoOnline();
            clock.Advance(30s);
            std::this_thread::sleep_for(round % 6 * 1ms);
            tracker->Suspend();
            ASSERT_FALSE(tracker->IsActive());
            tracker->Resume();
        }
        // Clearing the vector joins the threads, which must end before the tracker that they push
        // to is destroyed.
        threads.clear();
        group.reset();
        tracker.reset();
    }
};

TEST_F(Races, WithBlocksLoseNoEvent) {
    Race({200, 701, 503, 200, 901});
    options.serviceOptions = {};
    std::multiset<int64_t> delivered = DeliverAll(options);
    // Events that Race already uploaded count too, and a token may come more than once after a
    // refused upload, hence the check for presence and not for a count.
    for (const int64_t token : Tokens(UploadedEvents(server.Requests()))) delivered.insert(token);
    const int64_t lastToken = *delivered.rbegin();
    EXPECT_GT(lastToken, pushers * pushesEach);
    for (const int64_t token : Range(1, lastToken)) ASSERT_TRUE(delivered.contains(token)) << token;
}

TEST_F(Races, WithBansLeaveASoundStorage) {
    Race({703, 200, 902, 400, 996});
    // The delivered tokens are not compared here; the test asks that the folder empties and that
    // the log is free of the three phrases.
    DeliverAll(options);
    EXPECT_TRUE(SlotFiles(folder.path).empty());
    for (const char* trouble : {"is broken", "failed", "Unexpected"}) EXPECT_FALSE(HasLogged(trouble));
}

}  // namespace

}  // namespace ossmark::tracking
