#include <algorithm>
#include <limits>
#include <thread>

#include "base/Crypto.h"
#include "support/AllocationCount.h"
#include "support/FileLimit.h"
#include "support/LeaseHolder.h"
#include "tracking/Fixtures.h"
#include "tracking/core/EpochTime.h"
#include "tracking/core/Session.h"
#include "tracking/core/storage/EventStreams.h"

namespace ossmark::tracking {
namespace {

using Tracking = TrackerFixture;
using Texts = std::vector<std::string>;
using enum Session::State;

TEST_F(Tracking, AnUploadHasEveryFieldInItsPlaceWithItsTag) {
    const DateTime installed = clock.UtcNow();
    Launch();
    Attempt();
    const EventField secret{"secret", "hush", FieldMark::Encrypt};
    Push(1, {.typeId = 7, .fields = {{"ver", 0}, {"int", 5}, {"whole", 2.0}, {"none", {}}, {"flag", true}, secret}});
    GoOnline();
    tracker->OnlineEnvironment().SetMutablePayloadField("gaid", "ad");
    EXPECT_EQ(FailureOf([&] { tracker->OnlineEnvironment().SetMutablePayloadField("idfa", "ad"); }),
              "dynamic field with name idfa doesn't exist");
    Attempt();

    const HttpRequest request = server.Requests().at(0);
    EXPECT_EQ(request.method + ' ' + request.url, "POST /binary");
    EXPECT_EQ(FindHeader(request.headers, "Content-Type"), "application/zq-stream");
    const auto [info, payload, events] = DecodeUpload(request);
    EXPECT_EQ((Texts{info["0"].text, info["3"].text, info["5"].text}), (Texts{"ZQOTv3", "1.2.3", "127.0.0.1"}));
    EXPECT_EQ((Numbers{info["1"].integer, info["2"].integer, info["6"].integer}), (Numbers{62918, 6, 66813}));

    EXPECT_EQ(payload.keys, (Texts{"events", "uuid", "zqot_ver", "ts", "ts_local", "client_id", "krid", "install_id",
                                   "install_ts", "ver", "platform", "data_center_id", "anon_id", "gaid"}));
    const auto tags = [](const WireValue& map) {
        Bytes bytes;
        for (const WireValue& value : map.values) bytes.push_back(value.tag);
        return ToHex(bytes);
    };
    EXPECT_EQ(tags(payload), "938b8b6f6f8b43436f8b8b8b8b8b");
    EXPECT_EQ((Texts{payload["zqot_ver"].text, payload["platform"].text, payload["data_center_id"].text}),
              (Texts{"0.1.19", "linux", "north"}));
    EXPECT_EQ(payload["client_id"].text, testClientId);
    EXPECT_EQ(payload["install_ts"].integer, ToEpochTime(installed));
    EXPECT_EQ(payload["ts"].integer, ToEpochTime(installed + 60s));

    const WireValue& data = events.at(0)["data"];
    EXPECT_EQ(data.keys,
              (Texts{"ver", "int", "whole", "none", "flag", "secret", "connectivity", "gt", "ses_t", "ses_id"}));
    EXPECT_EQ(tags(data), "8b6f878b208b6f87876f");
    EXPECT_EQ((Texts{data["ver"].text, data["none"].text}), (Texts{"1.2.3", "N/A"}));
    EXPECT_EQ(data["secret"].text, ToBase64(XXTEAEncrypter(62918).Encrypt(AsBytes("hush"))));
    EXPECT_EQ((Numbers{data["connectivity"].integer, data["ses_id"].integer}), (Numbers{152148, 1}));
    EXPECT_EQ(data["gt"].real, 30);
    EXPECT_EQ(events[0]["ts"].integer, ToEpochTime(installed + 30s));
    EXPECT_EQ(events[0]["uuid"].text.size(), 36u);
    EXPECT_EQ(events[0]["uuid"].text.find_first_not_of("0123456789ABCDEF-"), std::string::npos);

    EXPECT_TRUE(HasLogged("north"));
    for (const char* hidden : {"anonymous:secret", "hush", "987654321"}) EXPECT_FALSE(HasLogged(hidden)) << hidden;
}

TEST_F(Tracking, PrioritizedThenMergedThenNormalEventsTravelAndAFailureLosesNone) {
    options.serviceOptions.maxNumberOfEventsPerPackage = 3;
    Launch();
    Push(2);
    Push(5, {.typeId = 8, .batchSize = 3, .fields = {{"damage", 10, FieldMark::Batchable}}});
    Push(2, {.typeId = 9, .priority = EventPriority::High});
    server.Answer(503);
    EXPECT_EQ(Tokens(UploadOnce().events), (Numbers{8, 9, 3}));

    server.Answer(200);
    const Upload first = UploadOnce();
    EXPECT_EQ(Tokens(first.events), (Numbers{8, 9, 3}));
    EXPECT_EQ(first.events.at(2)["data"]["damage"].integer, 30);
    EXPECT_NE(first.events[0]["uuid"].text, first.events[1]["uuid"].text);
    const Upload second = UploadOnce();
    EXPECT_EQ(Tokens(second.events), (Numbers{6, 1, 2}));
    EXPECT_EQ(second.events.at(0)["data"]["count_sb"].integer, 2);
    Attempt();
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Tracking, EventsThatCannotBeMergedTravelUnmergedInTheirPlaceAmongTheOthers) {
    Launch();
    Push(2, {.typeId = 8, .batchSize = 5, .fields = {{"damage", "ten", FieldMark::Batchable}}});
    Push(1, {.typeId = 9, .priority = EventPriority::High});
    Push(1);
    EXPECT_EQ(Tokens(UploadOnce().events), (Numbers{3, 1, 2, 4}));
    EXPECT_TRUE(HasLogged("Event sent unmerged"));
    Push(1);
    Launch();
    EXPECT_EQ(Tokens(UploadOnce().events), (Numbers{5}));
    EXPECT_TRUE(SlotFiles(folder.path).empty());
}

/// "count_sb:damage" of each uploaded event of the type, in order of their texts.
Texts SummedBatches(const std::vector<WireValue>& events, int64_t type) {
    Texts batches;
    for (const WireValue& event : events) {
        if (event["type"].integer != type) continue;
        const WireValue& damage = event["data"]["damage"];
        const std::string shown = damage.tag == 0x8B   ? damage.text
                                  : damage.tag == 0x87 ? fmt::format("{}", damage.real)
                                  : damage.tag == 0x77 ? fmt::format("{}", static_cast<uint64_t>(damage.integer))
                                                       : fmt::format("{}", damage.integer);
        batches.push_back(fmt::format("{}:{}", event["data"]["count_sb"].integer, shown));
    }
    std::ranges::sort(batches);
    return batches;
}

TEST_F(Tracking, AFieldThatCannotBeSummedTravelsUnmergedAndTheOthersStillMerge) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    struct Case {
        std::vector<Value> pushed;  ///< The first bad value is pending when the others come, the second comes later.
        Texts travelled;            ///< Of one run, as SummedBatches shows them.
    };
    const Case cases[] = {
        {{nan, 1.0, 2.0, nan, 3.0}, {"1:NaN", "1:NaN", "3:6"}},
        {{inf, 1.0, 2.0, inf, 3.0}, {"1:Infinity", "1:Infinity", "3:6"}},
        {{"ten", 1, 2, "ten", 3}, {"1:ten", "1:ten", "3:6"}},
        {{Value(), 1, 2, Value(), 3}, {"1:N/A", "4:6"}},  // Added to a number, a null counts as 0.
        {{most, uint64_t{1}, uint64_t{2}, most, uint64_t{3}},
         {"1:18446744073709551615", "1:18446744073709551615", "3:6"}},
        {{1, 2, 3}, {"3:6"}},
    };
    const auto pushAll = [&] {
        Push(1);
        for (int32_t type = 20; const auto& [pushed, travelled] : cases) {
            for (const Value& damage : pushed) {
                Push(1, {.typeId = type, .batchSize = 10, .fields = {{"damage", damage, FieldMark::Batchable}}});
            }
            ++type;
        }
    };
    Launch();
    pushAll();
    Launch();
    pushAll();

    const Upload upload = UploadOnce();
    for (int32_t type = 20; const auto& [pushed, travelled] : cases) {
        Texts twice = travelled;  // Each run's events merge among themselves.
        twice.insert(twice.end(), travelled.begin(), travelled.end());
        std::ranges::sort(twice);
        EXPECT_EQ(SummedBatches(upload.events, type++), twice) << pushed[0].ToText();
    }
    Numbers tokens = Tokens(upload.events);
    std::ranges::sort(tokens);
    EXPECT_EQ(std::ranges::adjacent_find(tokens), tokens.end()) << "no event travels twice";
    EXPECT_EQ(std::ranges::count(upload.events, 7, [](const WireValue& event) { return event["type"].integer; }), 2);
    EXPECT_TRUE(HasLogged("Event sent unmerged"));
    Attempt();
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(SlotFiles(folder.path).empty());
}

struct Answer {
    int status;
    Numbers sentNext;  ///< Of five events, two to a package.
    Session::State state = Normal;
};

class ServerAnswer : public TrackerFixture, public testing::WithParamInterface<Answer> {};

TEST_P(ServerAnswer, HasItsEffectUntilTheNextSession) {
    const auto& [status, sentNext, state] = GetParam();
    options.serviceOptions.maxNumberOfEventsPerPackage = 2;
    Launch();
    const ErrorRecorder reported(tracker->Notifier());
    Push(5);
    server.Answer(status);
    GoOnline();
    clock.Advance(30s);
    ASSERT_TRUE(server.AwaitRequests(1));
    if (state == Normal) {
        ASSERT_TRUE(clock.AwaitWaiter(30s));
    } else {
        while (reported.Codes().empty()) std::this_thread::yield();
        EXPECT_TRUE(HasLogged("Stop scheduler..."));
    }
    EXPECT_EQ(tracker->SessionInfo().CurrentState(), state);
    EXPECT_EQ(reported.Codes(), status == 200 || status == 400 ? Numbers() : Numbers{status});

    Push(1);
    tracker->Suspend();
    server.Answer(200);
    tracker->Resume();
    ASSERT_TRUE(clock.AwaitWaiter(30s));
    EXPECT_EQ(tracker->SessionInfo().CurrentState(), Normal);
    Numbers expected = Range(1, 2);
    expected.insert(expected.end(), sentNext.begin(), sentNext.end());
    EXPECT_EQ(Tokens(UploadedEvents(server.Requests())), expected);
}

INSTANTIATE_TEST_SUITE_P(Tracking, ServerAnswer,
                         testing::ValuesIn(std::vector<Answer>{{200, {3, 4}},
                                                               {204, {1, 2}},
                                                               {302, {1, 2}},
                                                               {400, {6}},
                                                               {503, {1, 2}},
                                                               {600, {3, 4}},
                                                               {701, {1, 2}, SendingBlocked},
                                                               {702, {6}, SendingBlocked},
                                                               {703, {}, TrackingBanned},
                                                               {900, {3, 4}},
                                                               {901, {1, 2}, SendingBlocked},
                                                               {902, {6}, SendingBlocked},
                                                               {903, {}, TrackingBanned},
                                                               {996, {3, 4}},
                                                               {997, {6}},
                                                               {998, {6}},
                                                               {999, {3, 4}}}),
                         [](const auto& test) { return std::to_string(test.param.status); });

TEST_F(Tracking, ATransportFailureIsRetriedThreeTimesThenReported) {
    Launch();
    const ErrorRecorder reported(tracker->Notifier());
    Push(1);
    GoOnline(LoopbackServer::DeadAddress());
    for (const TimeSpan wait : {30s, 2s, 5s, 10s}) {
        ASSERT_TRUE(clock.AwaitWaiter(wait));
        clock.Advance(wait);
    }
    ASSERT_TRUE(clock.AwaitWaiter(30s));
    EXPECT_EQ(reported.Codes(), Numbers{1404});
    EXPECT_TRUE(reported.Errors().at(0).reason.starts_with("HttpError: "));
    EXPECT_EQ(Tokens(UploadOnce().events), Range(1, 1));
}

TEST_F(Tracking, ATimeOutIsNeitherRetriedNorReported) {
    options.serviceOptions.requestTimeout = 50ms;
    Launch();
    const ErrorRecorder reported(tracker->Notifier());
    Push(1);
    server.Hang();
    GoOnline();
    Attempt();
    EXPECT_TRUE(HasLogged("Request was canceled"));
    EXPECT_EQ(reported.Codes(), Numbers());
    EXPECT_EQ(SlotFiles(folder.path).size(), 1u);
}

TEST_F(Tracking, SuspendingCancelsAHangingUploadAndKeepsItsEvents) {
    options.serviceOptions.requestTimeout = 24h;
    Launch();
    Push(1);
    server.Hang();
    GoOnline();
    clock.Advance(30s);
    ASSERT_TRUE(server.AwaitRequests(1));
    tracker->Suspend();
    EXPECT_TRUE(HasLogged("Request was canceled"));
    server.Answer(200);
    Launch();
    EXPECT_EQ(Tokens(UploadOnce().events), Range(1, 1));
}

TEST_F(Tracking, AnUploadThatAQuitGivesUpAtALeasedSlotStopsWithoutAnErrorAndLosesNothing) {
    Launch();
    Push(3);
    server.Answer(503);
    UploadOnce();
    const std::vector<Path> slots = SlotFiles(folder.path);
    ASSERT_EQ(slots.size(), 1u);
    const Bytes before = ReadFile(slots[0], testFileLimit);
    {
        const LeaseHolder lease(slots[0], std::nullopt);
        Quitting::Begin();
        clock.Advance(30s);
        // As long as AwaitWaiter waits, since the scheduler no longer does.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!HasLogged("Stop scheduler, as") && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        Quitting::StartRun();
    }
    EXPECT_TRUE(HasLogged("Stop scheduler, as the application quits"));
    EXPECT_FALSE(HasLogged("Upload failed unexpectedly"));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(ReadFile(slots[0], testFileLimit), before);
    server.Answer(200);
    Launch();
    EXPECT_EQ(Tokens(UploadOnce().events), Range(1, 3));
}

TEST_F(Tracking, UnreadableBytesArePurgedWithoutARequest) {
    WriteBytes(folder.path / "junk.slot", AsBytes("no block at all"));
    Launch();
    GoOnline();
    Attempt();
    EXPECT_TRUE(server.Requests().empty() && SlotFiles(folder.path).empty());
}

TEST_F(Tracking, AttemptsWaitForAConnectionAndForEnoughData) {
    options.schedulerOptions.minDataSizeThresholdToUpload = 1 << 20;
    Launch();
    Push(1);
    tracker->SetConnectivityType(ConnectivityType::NoConnection);
    GoOnline();
    Attempt();
    EXPECT_EQ(server.Requests().size(), 0u);

    tracker->SetConnectivityType(ConnectivityType::Wifi);
    EXPECT_EQ(Tokens(UploadOnce().events), Range(1, 1)) << "the first upload ignores the threshold";
    Push(1);
    GoOnline();
    for (int attempt = 1; attempt < 10; ++attempt) Attempt();
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Tokens(UploadOnce().events), Range(2, 2));
}

TEST_F(Tracking, ASuspendedTrackerReportsPushesAndKeepsThem) {
    Launch();
    Texts heard;
    const ErrorRecorder reported(tracker->Notifier());
    const auto hear =
        tracker->Notifier().notifications.Subscribe([&](auto& n) { heard.emplace_back(EnumName(n.code)); });
    const auto fail = tracker->Notifier().notifications.Subscribe([](auto&) { throw std::runtime_error("Oops"); });
    tracker->Suspend();
    tracker->Suspend();
    Push(1);
    EXPECT_EQ(reported.Codes(), Numbers{4});
    EXPECT_EQ(FailureOf([&] { tracker->StartSending(); }), "Tracker is in suspended state.");
    tracker->Resume();
    ASSERT_TRUE(clock.AwaitWaiter(30s));
    Push(1);
    EXPECT_EQ(Tokens(UploadOnce().events), Range(1, 2));
    EXPECT_EQ(heard, (Texts{"UploadingSuspended", "TrackingSuspended", "TrackingResumed", "UploadingResumed",
                            "EnvironmentSwitched"}));
    EXPECT_TRUE(HasLogged("Notification event handler has thrown an error"));
}

TEST_F(Tracking, DropsAnEventThatCouldNotBeReadBackAndKeepsAllOthers) {
    static const Texts keys = [] {
        Texts keys;
        for (int i = 0; i < 10'000; ++i) keys.push_back(fmt::format("k{}", i));
        return keys;
    }();
    const auto wide = [](size_t count) {
        EventDescription description{.typeId = 7};
        for (size_t i = 0; i < count; ++i) description.fields.push_back({keys[i], 1});
        return description;
    };
    const auto deep = [](int containers, Value value) {
        while (containers-- > 0) value = ValueList{value};
        return EventDescription{.typeId = 7, .fields = {{"deep", value}}};
    };
    // Five keys are stamped on, and the data lies in two containers of the stored record.
    const std::pair<EventDescription, bool> cases[] = {
        {wide(9'995), true},
        {wide(9'996), false},
        {deep(61, 1), true},
        {deep(62, 1), false},
        {deep(60, ValueMap{{"a", 1}}), true},
        {deep(61, ValueMap{{"a", 1}}), false},
        // Keys that differ only where they are no UTF-8 may be written alike, and the reader keeps one of them.
        {{.typeId = 7, .fields = {{"seq", 1}, {"score\xff", 10}, {"score\xfe", 20}}}, false},
        {deep(1, ValueMap{{"a\xff", 1}, {"a\xfe", 2}}), false},
        {{.typeId = 7, .fields = {{"a\xef\xbf\xbd", 1}, {"a\xf0\x90\x80", 2}}}, false},
        {{.typeId = 7, .fields = {{"a\xff", 1}, {"a\xff\xff", 2}, {"b\xfe", 3}}}, true},
    };
    options.loggerConfig->minimumLevel = LogEventLevel::Error;  // A verbose log shows every event whole.
    Launch();
    Numbers expected;
    for (int32_t token = 1; const auto& [description, isStored] : cases) {
        Push(1);
        Push(1, description);
        expected.push_back(token);
        if (isStored) expected.push_back(token + 1);
        token += 2;
    }
    Push(1);
    expected.push_back(2 * std::ssize(cases) + 1);

    EXPECT_EQ(Tokens(UploadOnce().events), expected);
    EXPECT_TRUE(SlotFiles(folder.path).empty());
    EXPECT_TRUE(HasLogged("Event dropped, as it could not be read back (type=7)"));
}

TEST_F(Tracking, DropsAnEventTooLongForItsSlotAndKeepsAllOthers) {
    std::mutex mutex;
    std::vector<size_t> logged;
    const auto lastLogged = [&] {
        const std::scoped_lock lock(mutex);
        return logged.empty() ? 0 : logged.back();
    };
    options.loggerConfig->minimumLevel = LogEventLevel::Error;
    options.loggerConfig->sinks.push_back({[&](const LogEvent& event) {
        const std::string_view failure = event.exception ? event.exception->what() : "";
        const size_t length = failure.find("(length=");
        if (!failure.starts_with("Event is longer than") || length == std::string_view::npos) return;
        const std::scoped_lock lock(mutex);
        logged.push_back(std::stoull(std::string(failure.substr(length + 8))));
    }});
    const auto push = [&](const std::string& text) { Push(1, {.typeId = 8, .fields = {{"t", text}}}); };
    Launch();
    // From 10 on, the tokens have two digits, and the events around texts of the same length are of the same length.
    Push(9);
    push(std::string(maxEventLength, 'x'));
    const size_t frame = lastLogged() - (maxEventLength + 2);
    ASSERT_LT(frame, 1'000u);

    const auto repeated = [](std::string_view text, size_t count) {
        std::string repeated;
        while (count-- > 0) repeated += text;
        return repeated;
    };
    // Each text with the length of its JSON text.
    const std::tuple<std::string, size_t, bool> cases[] = {
        {std::string(20 << 10, 'x'), (20 << 10) + 2, true},
        {std::string(maxEventLength - 2 - frame, 'x'), maxEventLength - frame, true},
        {std::string(maxEventLength - 1 - frame, 'x'), maxEventLength + 1 - frame, false},
        {std::string(6'500'000, 'x'), 6'500'002, false},
        {std::string(9'000'000, 'x'), 9'000'002, false},
        {std::string(1'000'000, '\x01'), 6'000'002, false},
        {repeated("é", 1'400'000) + "\xff", 2'800'005, true},
        {repeated("é", 2'100'000) + "\xff", 4'200'005, false},
    };
    Numbers expected = Range(1, 9);
    std::vector<std::string> stored;
    for (int32_t token = 11; const auto& [text, jsonLength, isStored] : cases) {
        Push(1);
        push(text);
        expected.push_back(token);
        if (isStored) {
            expected.push_back(token + 1);
            stored.push_back(text.ends_with('\xff') ? text.substr(0, text.size() - 1) + "\uFFFD" : text);
        } else {
            EXPECT_EQ(lastLogged(), jsonLength + frame) << "the logged length of the event of token " << token + 1;
        }
        token += 2;
    }
    Push(1);
    expected.push_back(2 * std::ssize(cases) + 11);
    Launch();

    const std::vector<WireValue> events = UploadOnce().events;
    EXPECT_EQ(Tokens(events), expected);
    std::vector<std::string> delivered;
    for (const WireValue& event : events) {
        if (event["type"].integer == 8) delivered.push_back(event["data"]["t"].text);
    }
    EXPECT_TRUE(delivered == stored) << delivered.size() << " of " << stored.size();
    EXPECT_TRUE(HasLogged("Event dropped, as it could not be read back (type=8)"));
    EXPECT_TRUE(SlotFiles(folder.path).empty());
}

// The check walks the event where it lies: a copy of it would cost as much as the event, at every push.
TEST_F(Tracking, APushChecksAnEventWithoutCopyingIt) {
    constexpr size_t fields = 1000;
    Texts keys;
    for (size_t i = 0; i < fields; ++i) keys.push_back(fmt::format("k{}", i));
    TestEvent event;
    for (const std::string& key : keys) event.description.fields.push_back({key, std::string(40, 'v')});
    options.loggerConfig->minimumLevel = LogEventLevel::Error;
    Launch();
    tracker->PushEvent(event);
    uint64_t before = AllocationCount();
    (void)event.Describe();
    const uint64_t described = AllocationCount() - before;
    before = AllocationCount();
    tracker->PushEvent(event);
    const uint64_t pushed = AllocationCount() - before;
    // Beyond what Describe takes, a push gives each key a place in the index of its map.
    EXPECT_LT(pushed, described + fields * 3 / 2) << "described in " << described;
}

TEST_F(Tracking, RefusesWhatIsMalformed) {
    EXPECT_THROW(Tracker("a:b:c", options, clock), std::invalid_argument);
    EXPECT_THROW(options.storageOptions.SetStorageFolderPath(folder.path / "missing"), std::invalid_argument);
    Launch();
    EXPECT_THROW(Push(1, {}), std::invalid_argument);
    EXPECT_THROW(Push(1, {.typeId = 7, .fields = {{"k", 1}, {"k", 2}}}), std::invalid_argument);
    EXPECT_THROW(tracker->InitializeOnline({}), std::invalid_argument);
}

}  // namespace

}  // namespace ossmark::tracking
