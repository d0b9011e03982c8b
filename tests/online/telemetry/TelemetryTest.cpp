/*
 * Runs the headless game with telemetry on and compares what loopback servers receive with what
 * happened in play. Events go through the tracking manager into the data folder and are uploaded
 * once the start-up has a device id, on a resume or when the upload timer runs out. Game time is
 * advanced by the tests, while servers and uploads run in real time, so the helpers do both: step
 * or advance, then sleep briefly. Other tests cover offline storage, folders that cannot be used,
 * a hanging server and secrets in the log.
 */
#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "app/GameTest.h"
#include "enemies/unit/EnemyController.h"
#include "foundation/profile/Inventory.h"
#include "foundation/profile/UserProfile.h"
#include "objectives/Conditions.h"
#include "online/telemetry/FacebookManager.h"
#include "online/telemetry/GameEvents.h"
#include "online/telemetry/OnlineParameters.h"
#include "online/telemetry/ReservedEvents.h"
#include "online/telemetry/TrackingManager.h"
#include "playtest/MissionPlay.h"
#include "support/LoopbackServices.h"
#include "support/UploadDecoder.h"
#include "tracking/device/DesktopDevicePlugin.h"
#include "tracking/device/Identifiers.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {
namespace {

using namespace std::chrono_literals;

/// Runs frames while the online start-up works in real time.
bool AwaitDeviceId(HeadlessGame& game) {
    return game.RunUntil(
        [&] {
            // Without this pause the frames could be used up long before the servers have had real
            // time to answer.
            std::this_thread::sleep_for(1ms);
            return !game.Resolve<TrackingManager>().Kvid().empty();
        },
        120);
}

TEST(Telemetry, EventsStoredOfflineReachTheServerOnALaterLaunch) {
    const TemporaryFolder data;
    HeadlessOptions options{.dataFolder = data.path};
    {
        // No endpoint is set yet, so the event can only be stored. The scope ends this game before
        // the second one opens the same folder.
        HeadlessGame offline(options);
        MissionEnded ended;
        ended.carIdUsed = ItemName::CarHornet;
        ended.currentMission = IncomeCriteria::S01M25;
        ended.perksCollectedCount = "N/A";
        offline.Resolve<TrackingManager>().PushEvent(ended);
    }

    const LoopbackServices services;
    options.settings.environmentEndpoint = services.Endpoint();
    HeadlessGame game(options);
    const TrackingManager& manager = game.Resolve<TrackingManager>();
    // Until the device id arrives the vendor identifier stands in for it; the same field is
    // checked again after the wait.
    EXPECT_EQ(manager.attribution.customUserId, manager.Identifiers().Vendor());
    ASSERT_TRUE(AwaitDeviceId(game));
    EXPECT_EQ(manager.attribution.customUserId, LoopbackServices::kvid);

    // A resume starts with an upload.
    game.host.Send(PauseEvent{true});
    game.host.Send(PauseEvent{false});
    game.Step();
    ASSERT_TRUE(services.tracking.AwaitRequests(1));
    const std::vector<HttpRequest> uploads = services.tracking.Requests();
    const auto events = UploadedEvents(uploads);
    // Searched by type, because the upload may carry events of the game's own as well.
    const auto ended = std::ranges::find(events, 416374, [](const auto& event) { return event["type"].integer; });
    ASSERT_NE(ended, events.end());
    EXPECT_EQ((*ended)["data"]["aul"].integer, 416378);
    EXPECT_EQ((*ended)["data"]["auk"].integer, 416506);
    EXPECT_EQ((*ended)["data"]["aut"].text, "N/A");

    const OnlineParameters& parameters = game.Resolve<OnlineParameters>();
    const auto payload = DecodeUpload(uploads[0]).payload;
    EXPECT_EQ(payload["client_id"].text, "vordrake:7391:62918:" + options.settings.version + ":android:googleplay");
    EXPECT_EQ(payload["data_center_id"].text, LoopbackServices::datacenter);
    EXPECT_EQ(payload["kvid"].text, LoopbackServices::kvid);
    EXPECT_EQ(payload["hdidfv"].text, manager.Identifiers().Vendor());
    EXPECT_EQ(payload["anon_id"].text, parameters.AnonymousCredential());
}

using Numbers = std::vector<int64_t>;
using Rows = std::vector<Numbers>;

/// What a server holds, in the order in which it was pushed.
class ReceivedEvents {
public:
    /// An upload that a pause cut short is sent again, so an event may have arrived twice.
    explicit ReceivedEvents(const LoopbackServer& server) {
        // Keyed by token, so a repeated event overwrites its first copy and is counted once. The
        // map also sorts by token, which gives the order of pushing whatever the order of arrival.
        for (WireValue& event : UploadedEvents(server.Requests())) byToken[event["token"].integer] = std::move(event);
    }

    [[nodiscard]] std::vector<WireValue> DataOf(int64_t type) const {
        std::vector<WireValue> found;
        for (const auto& [token, event] : byToken) {
            if (event["type"].integer == type) found.push_back(event["data"]);
        }
        return found;
    }

    /// A row for each event of the type.
    [[nodiscard]] Rows Table(int64_t type, std::initializer_list<std::string_view> keys) const {
        // Rows follow the order of pushing and columns the order of the keys, so a whole table can
        // be compared at once. No event of the type gives an empty table.
        Rows rows;
        for (const WireValue& data : DataOf(type)) {
            Numbers& row = rows.emplace_back();
            for (const std::string_view key : keys) row.push_back(data[key].integer);
        }
        return rows;
    }

private:
    std::map<int64_t, WireValue> byToken;
};

/// The game, online with servers of its own.
class OnlineGame : protected LoopbackServices, public GameTest {
protected:
    // The servers are a base listed before GameTest, so they are already running when their
    // endpoint is needed to construct the game. They also outlive it on the way down.
    OnlineGame() : GameTest(OptionsFor(Endpoint())) {}

    static HeadlessOptions OptionsFor(const std::string& endpoint) {
        HeadlessOptions options;
        options.settings.environmentEndpoint = endpoint;
        return options;
    }

    /// Pushes a last event and lets the upload timer run out until that has arrived.
    ReceivedEvents Deliver() {
        constexpr int32_t marker = 1;
        // The marker is pushed last, so its arrival is taken as the sign that everything pushed
        // before it has arrived too.
        game.Resolve<TrackingManager>().PushEvent(telemetry::ReservedEvent<marker>());
        // At most 2000 rounds of 10 ms, some 20 seconds of real sleep. If the marker never comes,
        // the events received so far are returned and the caller's checks decide.
        for (int attempt = 0; attempt < 2000 && ReceivedEvents(tracking).DataOf(marker).empty(); ++attempt) {
            // Moves the game's clock so that the upload timer expires; the sleep after it leaves
            // real time for the transfer.
            game.host.GetClock().Advance(30s);
            std::this_thread::sleep_for(10ms);
        }
        return ReceivedEvents(tracking);
    }
};

TEST_F(OnlineGame, APlayedMissionReachesTheServer) {
    ASSERT_TRUE(AwaitDeviceId(game));
    game.Resolve<UserProfile>().AgeGateAccept(27, tracking::UserGender::Female);
    const PlaytestOptions options{.car = CARS_CARS::ID::CAR_LIGHT_1, .carLevel = 5};
    OpenMission(game, options);
    const Currencies& wallet = game.Resolve<Inventory>().currencies;
    // Taken before play, since the event reports the coins gained and not the balance.
    const int coinsBefore = wallet.Coins();
    float damage = 0;
    // Adds up only hits on objects with an EnemyController, so damage to the player's car stays
    // out. The subscription is declared after the sum it writes to and therefore ends before it.
    const Subscription hits = DamageReceiver::OnDamage.Subscribe([&](DamageReceiver& hit, float value, DamageType) {
        if (hit.GetObject().GetComponent<EnemyController>()) damage += value;
    });
    const MissionOutcome outcome = PlayMission(game, options);
    ASSERT_TRUE(outcome.won);
    const ReceivedEvents events = Deliver();

    EXPECT_EQ(events.Table(51856, {"ta", "ax", "1gb", "1gj", "ses_id"}), (Rows{{100002, 100006, 0, 0, 1}}));
    EXPECT_EQ(events.Table(51905, {"55d", "sf"}), (Rows{{234360, 0}, {234361, 0}})) << "asked, then refused";
    EXPECT_EQ(events.DataOf(51905).at(0)["l9"].text, tracking::DesktopDevicePlugin().GetOsVersion());
    EXPECT_EQ(events.DataOf(51905).at(0)["8iq"].text, "0.1.19");
    EXPECT_EQ(events.Table(187101, {"3oj", "4di"}), (Rows{{27, 212302}}));
    EXPECT_EQ(events.Table(416373, {"aul", "auk"}), (Rows{{416378, 416383}}));
    // The event carries whole numbers, so the measured damage is cut, not rounded: 99.7 would be
    // expected as 99.
    EXPECT_EQ(events.Table(416374, {"aul", "auk", "aum", "auv", "auu"}),
              (Rows{{416378, 416383, 1, outcome.kills, static_cast<int64_t>(damage)}}));
    Numbers goals;
    // Each win condition adds its value and its stars. The six columns compared below match only
    // if there are exactly three conditions, in the same order.
    for (const Ref<WinBase>& goal : game.Resolve<Conditions>().WinConditions()) {
        goals.insert(goals.end(), {static_cast<int64_t>(goal->currentValue), goal->GetStarsCount()});
    }
    EXPECT_EQ(events.Table(416374, {"aun", "auo", "aup", "auq", "aur", "aus"}), Rows{goals});
    EXPECT_EQ(events.DataOf(416374).at(0)["aut"].text, "N/A");
    // The two events carry times whose difference has to equal the length of the mission to within
    // 1.
    EXPECT_NEAR(events.DataOf(416374).at(0)["gt"].real - events.DataOf(416373).at(0)["gt"].real, outcome.seconds, 1);

    const Rows incomes = events.Table(416371, {"474", "2qs", "24k", "4i4"});
    // A superset is enough because a mission may bring other incomes too; these two rows are for
    // the stars and the coins gained.
    EXPECT_THAT(incomes, testing::IsSupersetOf(Rows{{416383, 416418, 416730, outcome.stars},
                                                    {416383, 416418, 416382, wallet.Coins() - coinsBefore}}));
    EXPECT_TRUE(events.DataOf(51885).empty()) << "an error event";
}

TEST_F(OnlineGame, TheConsoleShowsNoSecret) {
    ASSERT_TRUE(AwaitDeviceId(game));
    // Lets a full round of uploads happen first, so that its log lines are searched as well.
    Deliver();
    const std::string console =
        fmt::format("{}{}", fmt::join(log.Take(LogLevel::Info), "\n"), fmt::join(log.Take(LogLevel::Warning), "\n"));
    // Shows that the identifiers' line was captured; without it the search below could pass on an
    // empty text.
    EXPECT_THAT(console, testing::HasSubstr("[TrackingManager] HDIDFV/IDFV = "));
    const auto& parameters = game.Resolve<OnlineParameters>();
    const auto& settings = game.Resolve<BuildSettings>();
    for (const std::string& secret :
         {parameters.DeviceUniqueIdentifier(), parameters.AnonymousUserName(), parameters.AnonymousPassword(),
          settings.anonymousUserNameKey, settings.savePassword, std::to_string(settings.storageKeySeed)}) {
        EXPECT_EQ(console.find(secret), std::string::npos);
    }
}

TEST(Telemetry, TheGamePlaysOnWhenItsFolderTakesNoFiles) {
    LogCapture log;
    HeadlessGame game({.dataFolder = "/proc"});  // Closed even to the superuser.
    EXPECT_FALSE(game.Resolve<TrackingManager>().IsTracking());
    OpenMission(game, {});
    game.host.Send(PauseEvent{true});
    game.host.Send(PauseEvent{false});
    // The game has to keep running after a pause and a resume although tracking never started.
    game.Run(1);
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(testing::HasSubstr("Nothing is tracked")));
}

TEST(Telemetry, AFolderThatIsGoneAtAResumeLosesNoEvent) {
    const TemporaryFolder parent;
    const Path data = parent.path / "data";
    std::filesystem::create_directory(data);
    const LoopbackServices services;
    HeadlessOptions options{.dataFolder = data};
    LogCapture log;
    {
        HeadlessGame game(options);
        const auto pause = [&](bool paused) {
            game.host.Send(PauseEvent{paused});
            game.Step();
        };
        // Tracking is suspended before the folder is moved, so the resume is the first to find it
        // gone.
        pause(true);
        std::filesystem::rename(data, parent.path / "away");
        pause(false);
        EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(testing::HasSubstr("Tracking stays suspended")));
        // Pushed while tracking is suspended and its folder is away, so the event has to be held
        // until a later resume finds the folder again.
        game.Resolve<TrackingManager>().PushEvent(MissionStarted());
        pause(true);
        // The folder returns during a pause, and the resume after it can store the held event
        // before the game ends.
        std::filesystem::rename(parent.path / "away", data);
        pause(false);
    }
    options.settings.environmentEndpoint = services.Endpoint();
    HeadlessGame game(options);
    ASSERT_TRUE(AwaitDeviceId(game));
    game.host.Send(PauseEvent{true});
    game.host.Send(PauseEvent{false});
    game.Step();
    ASSERT_TRUE(services.tracking.AwaitRequests(1));
    // Exactly one: the event is neither lost nor stored twice.
    EXPECT_EQ(ReceivedEvents(services.tracking).DataOf(416373).size(), 1u);
}

TEST(Telemetry, TheGameRunsAndQuitsWhileAServerHangs) {
    LoopbackServices services;
    services.environment.Hang();
    HeadlessOptions options;
    options.settings.environmentEndpoint = services.Endpoint();
    HeadlessGame game(options);
    // Makes sure that the start-up is stuck in a request before the frames run. The game is
    // destroyed before the servers at the end of the test, so it has to quit while that request
    // still hangs.
    ASSERT_TRUE(services.environment.AwaitRequests(1));
    game.Run(1);
    EXPECT_EQ(game.Resolve<TrackingManager>().Kvid(), "");
}

TEST(Telemetry, AStoreCertificateIsMarkedForEncryption) {
    EXPECT_EQ(telemetry::IAPPackPurchased().Describe().fields.at(0).mark, tracking::FieldMark::Encrypt);
}

using FacebookManagerTest = GameTest;

TEST_F(FacebookManagerTest, ReportsTheStartAndEveryResume) {
    const FacebookSdk& sdk = game.Resolve<FacebookManager>().sdk;
    // The first step reports the start. The pause adds nothing, so the count stays at 1 until the
    // resume makes it 2.
    game.Step();
    game.host.Send(PauseEvent{true});
    game.Step();
    EXPECT_EQ(sdk.activations, 1);
    game.host.Send(PauseEvent{false});
    game.Step();
    EXPECT_EQ(sdk.activations, 2);
}

}  // namespace
}  // namespace ossmark
