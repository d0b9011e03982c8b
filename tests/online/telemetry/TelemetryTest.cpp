#include <thread>

#include "app/GameTest.h"
#include "online/telemetry/FacebookManager.h"
#include "online/telemetry/GameEvents.h"
#include "online/telemetry/OnlineParameters.h"
#include "online/telemetry/ReservedEvents.h"
#include "online/telemetry/TrackingManager.h"
#include "support/LoopbackServices.h"
#include "support/UploadDecoder.h"
#include "tracking/device/Identifiers.h"

namespace ossmark {
namespace {

using namespace std::chrono_literals;

/// Runs frames while the online start-up works in real time.
bool AwaitDeviceId(HeadlessGame& game) {
    return game.RunUntil(
        [&] {
            std::this_thread::sleep_for(1ms);
            return !game.Resolve<TrackingManager>().Kvid().empty();
        },
        120);
}

TEST(Telemetry, EventsStoredOfflineReachTheServerOnALaterLaunch) {
    const TemporaryFolder data;
    HeadlessOptions options{.dataFolder = data.path};
    {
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

TEST(Telemetry, TheGameRunsAndQuitsWhileAServerHangs) {
    LoopbackServices services;
    services.environment.Hang();
    HeadlessOptions options;
    options.settings.environmentEndpoint = services.Endpoint();
    HeadlessGame game(options);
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
