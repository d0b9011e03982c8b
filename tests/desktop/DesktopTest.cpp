#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "desktop/RealGame.h"
#include "desktop/VirtualDisplay.h"
#include "foundation/profile/UserProfile.h"
#include "harness/Hand.h"
#include "support/FileLimit.h"
#include "support/FolderContents.h"
#include "support/LeaseHolder.h"

namespace ossmark {
namespace {

using namespace std::chrono_literals;

const glm::ivec2 screenSize{640, 360};

/// How the game is started: in its folder `install`, under the command `wrapper` if any, as `nohup` or a terminal
/// runs it.
struct Launch {
    Words environment;
    Words wrapper;
    Path install = ExecutableFolder();
};

/// A headless twin is played alongside the real game, to tell where on the screen each widget is.
class DesktopTest : public testing::Test {
protected:
    explicit DesktopTest(Launch launch = {}) : launch(std::move(launch)) {
        twin.host.screenSize = screenSize;
        twin.world.OpenScene("Boot");
    }

    RealGame Start() {
        Words command = launch.wrapper;
        const Words size{"--size", fmt::format("{}x{}", screenSize.x, screenSize.y)};
        const Words game = RealGame::Command(display.Name(), data.path, size, launch.environment, launch.install);
        command.insert(command.end(), game.begin(), game.end());
        return RealGame(command);
    }

    Vec2 ClickTwin(std::string_view widget) {
        twin.Run(3);
        return Hand(twin).Click(widget);
    }

    void ClickThrough(const Words& widgets, const std::string& screen) {
        std::vector<Vec2> pixels;
        for (const std::string& widget : widgets) pixels.push_back(ClickTwin(widget));
        game.Repeat([&] { std::ranges::for_each(pixels, [&](Vec2 pixel) { display.Click(pixel); }); }, screen);
    }

    void Escape(const std::string& screen) {
        twin.Run(3);
        twin.TapKey("Escape");
        game.Repeat([&] { display.Do({"key", "Escape"}); }, screen);
    }

    /// The camera follows the car, so most of the picture changes only when it drives.
    bool PictureMoves(double withinSeconds) {
        const Bytes before = display.Picture();
        return Eventually([&] { return display.ChangeSince(before) > 0.3f; }, withinSeconds);
    }

    void AcceptTheAgeGate() {
        game.Await("PopupAgeGate");
        display.Do({"search", "--name", "Ossmark", "windowfocus", "--sync"});
        ClickThrough({"Keys/Key2", "Keys/Key2", "Window/Accept"}, "PopupTutorialFirstTime");
    }

    void StartTheFirstMission() {
        ClickThrough({"Window/Ok", "Buttons/Play"}, "ScreenCareer");
        ClickThrough({"Briefing/Select"}, "ScreenGarage");
        ClickThrough({"Start"}, "ScreenLoading");
    }

    [[nodiscard]] bool SavedTheAgeGate() const {
        HeadlessGame again({.dataFolder = data.path});
        return again.Resolve<UserProfile>().data.ageGateAccepted;
    }

    VirtualDisplay display{screenSize};
    TemporaryFolder data;
    Launch launch;
    RealGame game = Start();
    HeadlessGame twin;
};

TEST_F(DesktopTest, ANewPlayerDrivesAMissionAndIsKnownAtTheNextStart) {
    AcceptTheAgeGate();
    StartTheFirstMission();
    game.Await("ScreenHUD");

    ASSERT_TRUE(Eventually([&] { return !PictureMoves(3); }));
    display.Do({"keydown", "w"});
    EXPECT_TRUE(PictureMoves(120));
    display.Do({"keyup", "w"});

    twin.Run(3);
    Escape("PopupPause");
    ClickThrough({"Buttons/Quit"}, "PopupQuit");
    ClickThrough({"Window/Quit"}, "ScreenCareer");
    game.ExpectCleanExitOn(SIGTERM);

    RealGame again = Start();
    again.Await("ScreenMainMenu");
    again.ExpectCleanExitOn(SIGINT);
    EXPECT_FALSE(again.Shows("PopupAgeGate"));
}

TEST_F(DesktopTest, ASecondGameOnTheSameDataFolderIsRefused) {
    game.Await("ScreenMainMenu");
    Start().ExpectRefusal("Another game is using " + data.path.string());
    game.ExpectCleanExitOn(SIGTERM);
}

/// With SDL told to leave signals alone, as an environment can tell it, the game hears them all the same.
class SignalTest : public DesktopTest, public testing::WithParamInterface<int> {
protected:
    SignalTest() : DesktopTest({.environment = {"SDL_NO_SIGNAL_HANDLERS=1"}}) {}
};

TEST_P(SignalTest, ASignalQuitsAsClosingTheWindowDoesAndSavesTheAgeGate) {
    AcceptTheAgeGate();
    game.ExpectCleanExitOn(GetParam());
    EXPECT_TRUE(SavedTheAgeGate());
}

INSTANTIATE_TEST_SUITE_P(HangUpInterruptAndTerminate, SignalTest, testing::Values(SIGHUP, SIGINT, SIGTERM));

/// A quit as it comes: the signals, this far apart, to a game started so.
struct QuitAsItComes {
    std::string name;
    Words wrapper;
    std::vector<int> signals;
    std::chrono::milliseconds apart{0};
};

/// Closing the window of the terminal that runs the game, as a foreground job of its shell, sends two hang-ups: the
/// terminal's and the shell's. A service manager may send a hang-up after the termination, and a user presses Ctrl+C
/// twice.
const QuitAsItComes quitsAsTheyCome[] = {
    {"TerminalClosed", {ExecutableFolder() / "ossmark-terminal"}, {SIGUSR1}},
    {"TerminateAndHangUpAtOnce", {}, {SIGTERM, SIGHUP}},
    {"TerminateAndHangUp10msApart", {}, {SIGTERM, SIGHUP}, 10ms},
    // By then the game is ending its World, which writes the tracking's files.
    {"TerminateAndHangUp50msApart", {}, {SIGTERM, SIGHUP}, 50ms},
    {"InterruptTwiceAtOnce", {}, {SIGINT, SIGINT}},
    {"InterruptTwice10msApart", {}, {SIGINT, SIGINT}, 10ms},
    {"TerminateAndHangUpUnderNohup", {"nohup"}, {SIGTERM, SIGHUP}},
};

class QuitAsItComesTest : public DesktopTest, public testing::WithParamInterface<QuitAsItComes> {
protected:
    QuitAsItComesTest() : DesktopTest({.wrapper = GetParam().wrapper}) {}
};

TEST_P(QuitAsItComesTest, TheSignalsThatComeWithAQuitAreThatQuitAndItWritesTheSave) {
    AcceptTheAgeGate();
    for (const int signal : GetParam().signals) {
        game.Signal(signal);
        std::this_thread::sleep_for(GetParam().apart);
    }
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_TRUE(SavedTheAgeGate());
    for (const char* file : {"events.bin", "storage.desc", "tracking.sess.info"}) {
        EXPECT_TRUE(std::filesystem::exists(data.path / file)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Quits, QuitAsItComesTest, testing::ValuesIn(quitsAsTheyCome),
                         [](const auto& info) { return info.param.name; });

/// A copy of the game's folder, whose files a test may hold up without holding up other tests.
struct OwnInstall {
    OwnInstall() {
        const Path shipped = ExecutableFolder();
        std::filesystem::copy_file(shipped / "ossmark", install.path / "ossmark");
        for (const char* folder : {"config", "content", "Database"}) {
            std::filesystem::copy(std::filesystem::canonical(shipped / folder), install.path / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }

    TemporaryFolder install;
};

/// The game's start, as a shell runs it, with no file of the game's able to grow, as on a full disk.
const Words withAFullDisk{"bash", "-c", R"(exec 2> >(cat >&2); ulimit -f 0; exec "$@")", "bash"};

/// A quit that ends a wait in the middle of play ends only what waited: the game quits as it does at any other moment.
class HeldUpLoadTest : public OwnInstall, public DesktopTest, public testing::WithParamInterface<bool> {
protected:
    HeldUpLoadTest() : DesktopTest({.wrapper = GetParam() ? withAFullDisk : Words{}, .install = install.path}) {}
};

TEST_P(HeldUpLoadTest, AQuitDuringALoadThatALeaseHoldsUpWritesTheSaveOrSaysThatItCouldNot) {
    const bool diskIsFull = GetParam();
    const Path scene = install.path / "content/Locations/Scrapyard.scene";
    const LeaseHolder lease(scene, std::nullopt);
    AcceptTheAgeGate();
    StartTheFirstMission();
    ASSERT_TRUE(Eventually([&] { return game.HasEnded() || lease.HoldsUpAnOpen(); })) << game.Output();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), diskIsFull ? 3 : 0) << game.Output();
    const std::string waited =
        fmt::format("cannot open {}, as a lease holds it up while the application quits", scene.string());
    EXPECT_NE(game.Output().find(waited), std::string::npos) << game.Output();
    if (diskIsFull) {
        EXPECT_NE(game.Output().find("The game was not saved: "), std::string::npos) << game.Output();
    } else {
        EXPECT_TRUE(SavedTheAgeGate());
    }
}

INSTANTIATE_TEST_SUITE_P(WithRoomAndWithAFullDisk, HeldUpLoadTest, testing::Bool());

TEST(StartTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const TemporaryFolder data;
    const Path settings = data.path / "settings.yaml";
    std::ofstream(settings) << "storageKeySeed: many\n";
    const std::pair<Words, std::string> cases[] = {
        {{}, "no display"}, {{"--turbo"}, "--turbo"}, {{"--size", "0x9"}, "\"0x9\" is not WxH"}};
    for (const auto& [flags, reason] : cases) RealGame("", data.path, flags).ExpectRefusal(reason);
    RealGame("", settings / "folder").ExpectRefusal("Cannot use the data folder");

    const Words game = RealGame::Command("", data.path, {}, {});
    const auto withFlag = [&](const Path& file) { return RealGame::Command("", data.path, {"--settings", file}, {}); };
    const auto filledTo = [](size_t length) {
        const std::string start = "storageKeySeed: many\n#";
        return start + std::string(length - start.size() - 1, 'x') + "\n";
    };
    const std::pair<Words, std::string> settingsCases[] = {
        {withFlag(data.path / "absent.yaml"), "absent.yaml"},
        {withFlag(settings), "storageKeySeed must be"},
        {RealGame::WithSettingsPipe("storageKeySeed: many\n", game), "storageKeySeed must be"},
        // As long as settings may be, and a byte longer; a comment fills them.
        {RealGame::WithSettingsPipe(filledTo(65'536), game), "storageKeySeed must be"},
        {RealGame::WithSettingsPipe(filledTo(65'537), game), "as it holds more than 65536 bytes"},
        {withFlag("/dev/zero"), "/dev/zero, as it holds more than"},
    };
    for (const auto& [command, reason] : settingsCases) {
        RealGame refused(command);
        refused.ExpectRefusal(reason);
        EXPECT_TRUE(refused.Output().starts_with("ossmark: --settings: ")) << refused.Output();
    }
}

TEST(StartTest, SettingsFromAPipeAreTaken) {
    const VirtualDisplay display(screenSize);
    const TemporaryFolder data;
    RealGame game(RealGame::WithSettingsPipe("storageKeySeed: 5\nsavePassword: piped\n",
                                             RealGame::Command(display.Name(), data.path, {}, {})));
    game.Await("PopupAgeGate");
    game.ExpectCleanExitOn(SIGTERM);
    // The save is sealed with the password from the pipe, which the shipped one does not open.
    RealGame shipped(display.Name(), data.path);
    shipped.Await("PopupAgeGate");
    shipped.Signal(SIGTERM);
    EXPECT_EQ(shipped.Wait(), 0);
    EXPECT_NE(shipped.Output().find("written with another password"), std::string::npos) << shipped.Output();
}

TEST(StartTest, AQuitWhileALeaseHoldsUpAFileThatTheGameReadsAtItsStartEndsItAsAQuitDoesAndLeavesTheFile) {
    const VirtualDisplay display(screenSize);
    const TemporaryFolder data;
    const Path settings = data.path / "settings.yaml";
    std::ofstream(settings) << "storageKeySeed: 5\n";
    HeadlessGame(HeadlessOptions{.dataFolder = data.path}).Step();
    const OwnInstall own;
    const std::tuple<Path, Words, Path> cases[] = {{data.path / "save", {}, ExecutableFolder()},
                                                   {settings, {"--settings", settings}, ExecutableFolder()},
                                                   {own.install.path / "config/settings.yaml", {}, own.install.path}};
    for (const auto& [leased, flags, install] : cases) {
        const Bytes before = ReadFile(leased, testFileLimit);
        {
            const LeaseHolder lease(leased, std::nullopt);
            RealGame game(RealGame::Command(display.Name(), data.path, flags, {}, install));
            ASSERT_TRUE(Eventually([&] { return game.HasEnded() || lease.HoldsUpAnOpen(); })) << game.Output();
            game.Signal(SIGTERM);
            EXPECT_EQ(game.Wait(), 0) << game.Output();
            const std::string line = fmt::format(
                "ossmark: cannot open {}, as a lease holds it up while the application quits", leased.string());
            EXPECT_NE(game.Output().find(line), std::string::npos) << game.Output();
            EXPECT_EQ(game.Output().find("error: "), std::string::npos) << game.Output();
        }
        EXPECT_EQ(ReadFile(leased, testFileLimit), before) << leased;
        EXPECT_FALSE(std::filesystem::exists(leased.string() + ".unreadable-1")) << leased;
    }
}

/// Whether the process has a handler for the signal, as the start has while it hears a quit.
bool Catches(int process, int signal) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) return ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1) != 0;
    }
    return false;
}

TEST(StartTest, AQuitThatComesAsTheLastBytesOfTheSettingsDoWritesNothing) {
    const VirtualDisplay display(screenSize);
    const TemporaryFolder outside;
    const Path data = outside.path / "data";
    const Path fifo = outside.path / "settings";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // An open that reads as well is never held up.
    const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    const std::string text = "storageKeySeed: 5\n";
    ASSERT_EQ(write(writer, text.data(), text.size()), text.size());
    RealGame game(RealGame::Command(display.Name(), data, {"--settings", fifo}, {}));
    const auto unread = [&] {
        int count = 0;
        ioctl(writer, FIONREAD, &count);
        return count;
    };
    const bool waits = Eventually([&] { return game.HasEnded() || (Catches(game.Id(), SIGTERM) && unread() == 0); });
    // The game, waiting for the rest, hears the signal and then the end of the stream.
    game.Signal(SIGTERM);
    close(writer);
    EXPECT_TRUE(waits) << game.Output();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_FALSE(std::filesystem::exists(data)) << game.Output();
}

TEST(StartTest, ASignalEndsEachWaitOfTheStartWithinASecondAndNothingIsWritten) {
    const VirtualDisplay display(screenSize);
    const TemporaryFolder data;
    HeadlessGame(HeadlessOptions{.dataFolder = data.path}).Step();
    const std::map<std::string, Bytes> before = Contents(data.path);
    const TemporaryFolder outside;
    const Path fifo = outside.path / "settings";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Path authority = outside.path / "authority";
    ReplaceFile(authority, AsBytes("leased"));

    const Words game = RealGame::Command(display.Name(), data.path, {}, {});
    struct Wait {
        std::string what;
        Words command;
        /// What the one line of an orderly end names.
        std::string named;
        /// Then the wait is inside a library, which only the signal itself ends.
        bool leased = false;
    };
    const Wait waits[] = {
        {"a FIFO that has no writer yet", RealGame::Command(display.Name(), data.path, {"--settings", fifo}, {}),
         fifo.string()},
        {"a pipe that gives nothing yet", RealGame::WithSettingsFrom(R"(sleep 30; echo "$text")", "a: 1", game),
         "/dev/fd/"},
        {"a pipe that stalls after a part",
         RealGame::WithSettingsFrom(R"(printf %s "$text"; sleep 30)", "sound:", game), "/dev/fd/"},
        // A byte every 4 ms: a wait for input never runs out its period.
        {"a pipe that keeps giving",
         RealGame::WithSettingsFrom(R"(exec perl -e '$|=1; while (print "#") { select(undef, undef, undef, 0.004) }')",
                                    "", game),
         "/dev/fd/"},
        {"the display's authority file under a lease",
         RealGame::Command(display.Name(), data.path, {}, {"XAUTHORITY=" + authority.string()}), authority.string(),
         true},
    };
    for (const auto& [what, command, named, leased] : waits) {
        for (const int signal : {SIGINT, SIGTERM}) {
            const std::string row = what + ", " + strsignal(signal);
            std::optional<LeaseHolder> lease;
            if (leased) lease.emplace(authority, std::nullopt);
            RealGame started(command);
            const auto waits = [&] { return lease ? lease->HoldsUpAnOpen() : Catches(started.Id(), signal); };
            ASSERT_TRUE(Eventually([&] { return started.HasEnded() || waits(); })) << row;
            ASSERT_FALSE(started.HasEnded()) << row << ": " << started.Output();
            started.Signal(signal);
            const bool ended = Eventually([&] { return started.HasEnded(); }, 1);
            EXPECT_TRUE(ended) << row;
            if (!ended) started.Signal(SIGKILL);
            const std::optional<int> status = started.Wait();
            const std::string output = started.Output();
            if (leased) {
                EXPECT_TRUE(status == 0 || status == 128 + signal) << row << ": " << status.value_or(-1);
            } else {
                EXPECT_EQ(status, 0) << row << ": " << output;
            }
            EXPECT_LE(std::ranges::count(output, '\n'), 1) << row << ": " << output;
            if (status == 0) {
                EXPECT_NE(output.find(named), std::string::npos) << row << ": " << output;
            }
            EXPECT_TRUE(Contents(data.path) == before) << row;
        }
    }
}

TEST(StartTest, AQuitWhoseSaveFailsSaysInItsExitStatusThatTheProgressWasNotSaved) {
    const VirtualDisplay display(screenSize);
    const TemporaryFolder data;
    // Its log goes through a pipe, which can grow.
    Words command = withAFullDisk;
    const Words game = RealGame::Command(display.Name(), data.path, {}, {});
    command.insert(command.end(), game.begin(), game.end());
    RealGame full(command);
    full.Await("PopupAgeGate");
    full.Signal(SIGTERM);
    EXPECT_EQ(full.Wait(), 3) << full.Output();
    EXPECT_NE(full.Output().find("The game was not saved: "), std::string::npos) << full.Output();
}

/// The writing end of a pipe whose reader has gone, as a log's has when the `tee` that it went through ends.
class DeafPipe {
public:
    DeafPipe() {
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
        close(ends[0]);
        writer = ends[1];
    }

    DeafPipe(const DeafPipe&) = delete;
    DeafPipe& operator=(const DeafPipe&) = delete;
    ~DeafPipe() { close(writer); }

    int writer;
};

TEST(StartTest, AGameWhoseLogCannotBeWrittenPlaysOnAndQuitsCleanly) {
    const VirtualDisplay display(screenSize);
    const TemporaryFolder data;
    const DeafPipe log;
    Words command{"sh", "-c", fmt::format("exec \"$@\" 2>&{}", log.writer), "sh"};
    const Words game = RealGame::Command(display.Name(), data.path, {}, {});
    command.insert(command.end(), game.begin(), game.end());
    Process process(command);

    ASSERT_TRUE(Eventually([&] { return process.HasEnded() || std::filesystem::exists(data.path / "save"); }));
    ASSERT_FALSE(process.HasEnded()) << "Ended with " << process.Wait().value_or(-1);
    process.Signal(SIGTERM);
    EXPECT_EQ(process.Wait(), 0);
}

}  // namespace
}  // namespace ossmark
