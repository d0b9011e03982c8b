#include "support/FakeDevicePlugin.h"
#include "support/FileLimit.h"
#include "support/LogCapture.h"
#include "tracking/Fixtures.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"
#include "tracking/device/AdIdentifierProvider.h"
#include "tracking/device/Connectivity.h"
#include "tracking/device/DesktopDevicePlugin.h"
#include "tracking/device/Identifiers.h"
#include "tracking/policy/KeyValueStorage.h"
#include "tracking/policy/PolicyGroup.h"

namespace ossmark::tracking {
namespace {

using Texts = std::vector<std::string>;

class Policy : public TrackerFixture {
protected:
    void LaunchWithPolicy() {
        group.reset();
        Launch();
        store.emplace(folder.path);
        group = PolicyConfig(&*tracker).DefaultPolicyConfig(*store, clock, plugin, adIdentifiers).CreatePolicyGroup();
    }

    void Resume() {
        tracker->Resume();
        ASSERT_TRUE(clock.AwaitWaiter(30s));
    }

    /// Uploads what is stored, and gives the own fields of the events of one type as "key=value key=value ".
    Texts Sent(int32_t typeId) {
        Texts sent;
        for (const WireValue& event : UploadOnce().events) {
            if (event["type"].integer != typeId) continue;
            const WireValue& data = event["data"];
            std::string& fields = sent.emplace_back();
            for (size_t i = 0; data.keys.at(i) != "connectivity"; ++i) {
                const WireValue& value = data.values[i];
                fields += data.keys[i] + '=' + (value.text.empty() ? std::to_string(value.integer) : value.text) + ' ';
            }
        }
        return sent;
    }

    FakeDevicePlugin plugin;
    MainThread mainThread;
    AdIdentifierProvider adIdentifiers{plugin, mainThread};
    std::optional<GlobalKeyValueStorage> store;
    std::unique_ptr<PolicyGroup> group;
};

TEST_F(Policy, TellsFirstLaunchResumeLaunchCrashAndRestartApart) {
    LaunchWithPolicy();
    const Bytes whileRunning = ReadFile(folder.path / "events.bin", testFileLimit);
    clock.Advance(7500ms);
    tracker->Suspend();
    clock.Advance(150s);
    Resume();
    LaunchWithPolicy();

    group.reset();
    WriteBytes(folder.path / "events.bin", whileRunning);
    LaunchWithPolicy();

    group.reset();
    store->Get("launch.props").Set("SystemUpTime", 1e6).Save();
    LaunchWithPolicy();
    EXPECT_EQ(Sent(51856), (Texts{"1wh=0 ax=100006 ta=100002 1gb=0 1gj=0 ", "1wh=0 ax=100006 ta=100004 1gb=2 1gj=7 ",
                                  "1wh=0 ax=100006 ta=100003 1gb=0 1gj=0 ", "1wh=0 ax=100005 ta=100003 1gb=0 1gj=0 ",
                                  "1wh=0 ax=100006 ta=106370 1gb=0 1gj=0 "}));
}

TEST_F(Policy, AStoreThatItsWriterCouldNotWriteAgainGivesWayOnceAndTheNextLaunchIsAnOrdinaryOne) {
    // Each number is written again as "1e+15", so that the file written would be 19,001 bytes longer than the bound.
    std::string numbers = "1e15";
    for (int count = 1; count < 19'001; ++count) numbers += ",1e15";
    const std::string rest = R"(,"v":[)" + numbers + "]";
    // The set before it is small, and kept.
    const std::string kept = R"("k":{"a":"kept"},)";
    const std::string text =
        "{" + kept + R"("s":{"t":")" + std::string(1'048'563 - 14 - kept.size() - rest.size(), 'x') + '"' + rest + "}}";
    WriteBytes(folder.path / "events.bin", XXTEA::EncryptSafe(AsBytes(text), {'e', 'v', 'e', 'n'}));
    LogCapture console;
    for (int launch = 0; launch < 3; ++launch) LaunchWithPolicy();
    EXPECT_EQ(
        console.Take(LogLevel::Warning),
        Texts{"[Tracking.KeyValueStorage] Stored sets are dropped, as the file of them would not be read again: s"});
    group.reset();
    Texts launchTypes;
    for (const std::string& fields : Sent(51856)) launchTypes.push_back(fields.substr(fields.find("ta="), 9));
    EXPECT_EQ(launchTypes, (Texts{"ta=100002", "ta=100003", "ta=100003"}));
    EXPECT_EQ(store->Get("k").GetAs<std::string>("a"), "kept");
}

TEST_F(Policy, SendsTheDeviceOnceARunAndWhenItChanges) {
    LaunchWithPolicy();
    tracker->Suspend();
    Resume();
    tracker->Suspend();
    adIdentifiers.RefreshStatus();
    plugin.AnswerAdRequests(0);
    Resume();
    LaunchWithPolicy();
    const std::string device = "6w=N/A h2=SE 53e=Android h3=sv h4=Testphone 1pd=0 l9=13.1 8iq=0.1.19 sf=0 55d=";
    EXPECT_EQ(Sent(51905), (Texts{device + "234360 ", device + "234361 ", device + "234361 "}));
}

TEST_F(Policy, ErrorsBecomeEventsExceptThoseOfTheNetwork) {
    LaunchWithPolicy();
    tracker->Notifier().ReportNetworkingError(IOException("Down"));
    tracker->Notifier().ReportIOError(ErrorCode::StorageSlotIsBroken, IOException("Torn"));
    tracker->Suspend();
    Push(1);
    Resume();
    server.Answer(503);
    EXPECT_EQ(Sent(51885), (Texts{"3mb=IOException: Torn hy=210001 3zz=N/A 8iq=0.1.19 ",
                                  "3mb=Tracking session wasn't started hy=4 3zz=7 8iq=0.1.19 "}));
    EXPECT_EQ(Sent(176672), Texts{"2tk=503 3fw=HttpContent "});
}

TEST_F(Policy, AFailureToStoreAnErrorEventMakesNoFurtherEvent) {
    LaunchWithPolicy();
    GoOnline();
    const ErrorRecorder reported(tracker->Notifier());
    const FullDisk full(0);
    Push(1);
    GoOnline();
    EXPECT_EQ(reported.Codes(), (Numbers{2, 2, 200002}));
    tracker->Suspend();
}

TEST_F(Policy, AHandlerThatThrowsDoesNotStopTheNext) {
    struct Thrower final : INotificationHandler {
        void Initialize(ITracker&) override {}
        void Handle(const TrackingNotification&) override { throw std::runtime_error("Oops"); }
    };
    EXPECT_EQ(FailureOf([] { (void)PolicyConfig(nullptr).CreatePolicyGroup(); }), "Tracker not specified");
    Launch();
    LogCapture console;
    group = PolicyConfig(&*tracker)
                .Register(NotificationsObserver::WithHandler(std::make_unique<Thrower>()))
                .Register(NotificationsObserver::WithHandler(std::make_unique<Thrower>()))
                .CreatePolicyGroup();
    EXPECT_EQ(console.Take(LogLevel::Error),
              Texts(2, "AutoEventPolicy::PolicyGroup::OnNotification() thrown an exception: Oops"));
}

TEST(KeyValueStorage, KeepsItsSetsInOneEncipheredFile) {
    const TemporaryFolder folder;
    const Path file = folder.path / "events.bin";
    WriteBytes(file, AsBytes("ten bytes!"));
    GlobalKeyValueStorage store(folder.path);
    store.Get("unwritten").Save();
    EXPECT_EQ(ReadTextFile(file, testFileLimit), "ten bytes!");

    store.Get("s").Set("a", "text").Set("b", ValueMap()).Save();
    Bytes bytes = ReadFile(file, testFileLimit);
    XXTEA::Decrypt(bytes, {'e', 'v', 'e', 'n'});
    EXPECT_EQ(AsText(bytes), std::string(R"({"unwritten":{},"s":{"a":"text","b":{}}})"));
    {
        const FullDisk full(4);
        store.Get("s").Set("a", "lost").Save();
    }

    GlobalKeyValueStorage nextRun(folder.path);
    EXPECT_EQ(nextRun.Get("s").GetAs<std::string>("a"), "text");
    EXPECT_EQ(nextRun.Get("s").GetAs("missing", 1.5), 1.5);
    EXPECT_TRUE(FailureOf([&] {
                    (void)nextRun.Get("s").GetAs<std::string>("b");
                }).starts_with("Value of 'b' can't be converted to type 'string' <- "));
}

/// A stored value as it is.
struct RawValue {
    static RawValue FromValue(const Value& value) { return {value}; }

    Value value;
};

/// Lists within lists, `depth` of them.
Value Nested(size_t depth) {
    Value value = ValueList();
    while (--depth != 0) value = ValueList{value};
    return value;
}

TEST(KeyValueStorage, TakesWhatItsNextOpenReadsAndRefusesTheRestAlone) {
    // Each first of a pair makes the largest file that the next open reads: around the value stand 31 bytes and five
    // values, and the value itself lies in two objects.
    const std::string around = R"({"k":{"a":"kept"},"s":{"v":""}})";
    const std::string tooLarge = "the stored values would take more than 1048576 bytes";
    const std::string renamed = "a key or set name that is no UTF-8 is read back as another";
    struct Case {
        Value value;
        std::string refusal;
        std::string set = "s";
        std::string key = "v";
    };
    const Case cases[] = {
        {std::string((1 << 20) - around.size(), 'x'), ""},
        {std::string((1 << 20) - around.size() + 1, 'x'), tooLarge},
        {std::string(2 << 20, 'x'), tooLarge},
        {ValueList(maxValueCount - 5, int64_t{0}), ""},
        {ValueList(maxValueCount - 4, int64_t{0}), "JSON text holds too many values"},
        {ValueList(30'000, int64_t{0}), "JSON text holds too many values"},
        {Nested(maxValueDepth - 2), ""},
        {Nested(maxValueDepth - 1), "JSON text is nested too deeply"},
        {ValueMap{{"a\xff", int64_t{1}}, {"a\xfe", int64_t{2}}}, "JSON object has keys that are written alike"},
        {int64_t{7}, renamed, "s", "k\xff"},
        {int64_t{7}, renamed, "s", "k\xc0\x80"},
        {int64_t{7}, renamed, "set\xe2\x82"},
        {int64_t{7}, "", "s\xc3\xa9", "k\xc3\xa9"},
    };
    for (const auto& [value, refusal, setName, key] : cases) {
        const std::string what = fmt::format("{} ({}) as {} in {}", value.TypeName(), refusal, key, setName);
        const TemporaryFolder folder;
        GlobalKeyValueStorage store(folder.path);
        store.Get("k").Set("a", "kept").Save();
        store.Get("s").Set("v", "").Save();
        ValueSet set = store.Get(setName);
        const std::string failure = FailureOf([&] { set.Set(key, value); });
        const std::string refused = fmt::format("Value of '{}' in '{}' is not stored: {}", key, setName, refusal);
        EXPECT_EQ(failure, refusal.empty() ? "" : refused) << what;
        set.Save();
        // A refusal costs its value alone: the next set, of another set, is taken.
        if (!refusal.empty()) {
            EXPECT_EQ(FailureOf([&] { store.Get("k").Set("b", "later").Save(); }), "") << what;
        }

        GlobalKeyValueStorage nextRun(folder.path);
        EXPECT_EQ(nextRun.Get("k").GetAs<std::string>("a"), "kept") << what;
        EXPECT_EQ(nextRun.Get("k").GetAs<std::string>("b"), refusal.empty() ? "" : "later") << what;
        const Value before = setName == "s" && key == "v" ? Value("") : Value();
        EXPECT_TRUE(nextRun.Get(setName).GetAs<RawValue>(key).value == (refusal.empty() ? value : before)) << what;
    }
}

TEST(KeyValueStorage, ANewSetThatAFullStoreCannotHoldKeepsNoOtherFromBeingSet) {
    // Six bytes short of the bound: an empty set would take nine.
    const std::string around = R"({"k":{"a":"kept"},"s":{"v":""}})";
    const TemporaryFolder folder;
    GlobalKeyValueStorage(folder.path).Get("s").Set("v", std::string((1 << 20) - around.size() - 6, 'x')).Save();
    GlobalKeyValueStorage store(folder.path);
    store.Get("k").Set("a", "kept").Save();
    EXPECT_TRUE(store.Get("new").IsEmpty());
    EXPECT_EQ(FailureOf([&] { store.Get("k").Set("a", "kept!").Save(); }), "");
    EXPECT_EQ(FailureOf([&] { store.Get("new").Set("b", "far too long"); }),
              "Value of 'b' in 'new' is not stored: the stored values would take more than 1048576 bytes");
    store.Get("s").Set("v", "");
    EXPECT_EQ(FailureOf([&] { store.Get("new").Set("b", 1).Save(); }), "");

    GlobalKeyValueStorage nextRun(folder.path);
    EXPECT_EQ(nextRun.Get("k").GetAs<std::string>("a"), "kept!");
    EXPECT_EQ(nextRun.Get("new").GetAs("b", 0), 1);
}

TEST(KeyValueStorage, GivesWayByItsLargestSetsAloneToTheByteOfItsBound) {
    // Ten sets of numbers that are written again longer, 1e14 as 100000000000000.0, which without the larger set of
    // text beside them are written again at exactly the bound.
    std::string numbers = "1e14";
    for (int count = 1; count < 1'900; ++count) numbers += ",1e14";
    const auto tenSets = [&](size_t padding) {
        std::string sets;
        for (int set = 0; set < 10; ++set) {
            sets += fmt::format(R"("r{}":{{"v":[{}],"p":"{}"}},)", set, numbers,
                                std::string(set == 0 ? padding : 70'000, 'p'));
        }
        return sets;
    };
    std::string alone = "{" + tenSets(0);
    alone.back() = '}';
    const size_t padding = (1 << 20) - ToJson(ParseJson(alone)).size();
    const std::string text = "{" + tenSets(padding) + R"("d":{"p":")" + std::string(150'000, 'd') + "\"}}";
    const TemporaryFolder folder;
    WriteBytes(folder.path / "events.bin", XXTEA::EncryptSafe(AsBytes(text), {'e', 'v', 'e', 'n'}));
    LogCapture console;
    GlobalKeyValueStorage store(folder.path);
    EXPECT_EQ(
        console.Take(LogLevel::Warning),
        Texts{"[Tracking.KeyValueStorage] Stored sets are dropped, as the file of them would not be read again: d"});
    EXPECT_EQ(store.Get("r0").GetAs<std::string>("p").size(), padding);
    EXPECT_EQ(store.Get("r9").GetAs<std::string>("p").size(), 70'000u);
}

TEST(KeyValueStorage, IgnoresAFileOfTooManyValuesOrOneBehindALink) {
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    const auto write = [](const Path& path, const std::string& text) {
        WriteBytes(path, XXTEA::EncryptSafe(AsBytes(text), {'e', 'v', 'e', 'n'}));
    };
    // Around the zeros stand four values.
    std::string zeros = "0";
    for (size_t count = 1; count < maxValueCount - 4; ++count) zeros += ",0";
    write(folder.path / "events.bin", R"({"s":{"a":"many","b":[)" + zeros + "]}}");
    EXPECT_EQ(GlobalKeyValueStorage(folder.path).Get("s").GetAs<std::string>("a"), "many");
    write(folder.path / "events.bin", R"({"s":{"a":"many","b":[)" + zeros + ",0]}}");
    EXPECT_EQ(GlobalKeyValueStorage(folder.path).Get("s").GetAs<std::string>("a"), "");

    write(outside.path / "events.bin", R"({"s":{"a":"elsewhere"}})");
    const Bytes elsewhere = ReadFile(outside.path / "events.bin", testFileLimit);
    remove(folder.path / "events.bin");
    create_symlink(outside.path / "events.bin", folder.path / "events.bin");
    GlobalKeyValueStorage store(folder.path);
    EXPECT_EQ(store.Get("s").GetAs<std::string>("a"), "");
    store.Get("s").Set("a", "here").Save();
    EXPECT_EQ(ReadFile(outside.path / "events.bin", testFileLimit), elsewhere);
    EXPECT_EQ(GlobalKeyValueStorage(folder.path).Get("s").GetAs<std::string>("a"), "here");
}

TEST(Device, RequestsShareOneAnswerOnTheMainThread) {
    FakeDevicePlugin plugin;
    MainThread mainThread;
    std::optional<AdIdentifierProvider> provider(std::in_place, plugin, mainThread);
    const Identifiers identifiers("device-1", *provider);
    EXPECT_EQ(identifiers.Vendor(), "CF37FC9F-6DBA-9C5F-0851-E38E270E88E9");

    Texts heard;
    const auto changes = provider->onAuthorizationStatusChanged.Subscribe([&](auto&) { heard.push_back("changed"); });
    for (int i = 0; i < 2; ++i)
        provider->RequestAuthorization([&](auto& status) { heard.push_back(status.identifier); });
    EXPECT_EQ(plugin.adRequests.size(), 1u);
    plugin.AnswerAdRequests(1, "ad");
    EXPECT_FALSE(identifiers.IsAdvertisingIdentifierValid());
    mainThread.RunPosted();
    EXPECT_TRUE(identifiers.IsAdvertisingIdentifierValid());

    for (const int refusal : {0, 2}) {
        provider->RefreshStatus();
        plugin.AnswerAdRequests(refusal);
        EXPECT_EQ(provider->Status(), AdIdentifierStatus{.isDetermined = true});
    }
    provider->RequestAuthorization([&](auto&) { heard.push_back("too late"); });
    plugin.AnswerAdRequests(1, "ad");
    provider.reset();
    mainThread.RunPosted();
    EXPECT_EQ(heard, (Texts{"changed", "ad", "ad", "changed"}));
}

TEST(Device, ConnectivityChangesArriveOnTheMainThread) {
    using enum ConnectivityStatus;
    FakeDevicePlugin plugin;
    MainThread mainThread;
    Connectivity connectivity(plugin, mainThread);
    std::vector<ConnectivityStatus> heard;
    const auto changes =
        connectivity.onConnectivityStatusChanged.Subscribe([&](auto status) { heard.push_back(status); });
    plugin.SetConnectivity(Wifi);
    plugin.SetConnectivity(Mobile);
    EXPECT_EQ(connectivity.CurrentStatus(), Unknown);
    mainThread.RunPosted();
    EXPECT_EQ(heard, (std::vector{Wifi, Mobile}));
}

TEST(Device, TheDesktopAnswersFromTheSystem) {
    DesktopDevicePlugin plugin;
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    EXPECT_EQ(plugin.GetLanguage() + ' ' + plugin.GetCountry(), "pt BR");
    unsetenv("LC_ALL");
    EXPECT_NE(plugin.GetOsVersion().find('.'), std::string::npos);

    std::atomic_flag hasReported;
    const Subscription reports = plugin.StartConnectivity([&](ConnectivityStatus) {
        hasReported.test_and_set();
        hasReported.notify_one();
    });
    hasReported.wait(false);
}

}  // namespace

}  // namespace ossmark::tracking
