/*
 * Raises real signals at the test process, or at a child of it, and checks how QuitSignals turns
 * them into a quit. Handlers and the state of Quitting belong to the whole process, so StartedWith
 * sets and restores the one, and Quitting::StartRun clears the other before the next pass. Within
 * a scope StartedWith comes first and QuitSignals second, so that they unwind in the opposite
 * order. Cases in which a signal may end the process run in death tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "base/Quitting.h"
#include "engine/host/QuitSignals.h"
#include "support/LeaseHolder.h"

namespace ossmark {
namespace {

/// A closed terminal sends the first, Ctrl+C the second, and a system that shuts down the third.
constexpr int quitSignals[] = {SIGHUP, SIGINT, SIGTERM};

sighandler_t CurrentHandler(int signal) {
    struct sigaction action {};
    // Without a new action this only reads the current one.
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

/// What the process was started with, whatever the tests were started with.
class StartedWith {
public:
    // std::signal returns the handler it replaces, which the destructor puts back. A copy would
    // put it back twice, so copying is ruled out.
    StartedWith(int signal, sighandler_t handler) : signal(signal), usual(std::signal(signal, handler)) {}
    StartedWith(const StartedWith&) = delete;
    StartedWith& operator=(const StartedWith&) = delete;
    ~StartedWith() { std::signal(signal, usual); }

private:
    int signal;
    sighandler_t usual;
};

TEST(QuitSignalsTest, EachSignalBeginsTheQuitWhichOutlivesTheSignalsAndThenTheHandlerBeforeComesBack) {
    for (const int signal : quitSignals) {
        const StartedWith start(signal, SIG_DFL);
        {
            const QuitSignals signals;
            EXPECT_FALSE(Quitting::HasBegun());
            // Left to its default, the signal would end the tests.
            ASSERT_NE(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
            // raise returns only after the handler has run, so the quit can be checked without
            // waiting.
            raise(signal);
            EXPECT_TRUE(Quitting::HasBegun()) << strsignal(signal);
        }
        // The inner scope has ended, so this sees what the destructor of QuitSignals left behind.
        EXPECT_EQ(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
        // Signals heard anew do not forget it.
        const QuitSignals again;
        EXPECT_TRUE(Quitting::HasBegun()) << strsignal(signal);
        // Without this the next signal would find a quit already begun.
        Quitting::StartRun();
    }
}

/// The nine pairs of a first signal and a second one.
template <class Check>
void ForEachPair(const Check& check) {
    for (const int first : quitSignals) {
        // Includes the same signal twice, as when someone presses Ctrl+C again.
        for (const int second : quitSignals) check(first, second);
    }
}

TEST(QuitSignalsTest, ASignalThatComesWhileTheQuitIsUnderWayIsPartOfThatQuit) {
    // In this style the child starts the test program afresh instead of going on from a fork, so
    // it does not depend on threads of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ForEachPair([](int first, int second) {
        // The exit code carries the answer out of the child: 0 if the quit has begun. A second
        // signal that killed the process would give no exit code, and fail too. _Exit leaves at
        // once, without running destructors.
        EXPECT_EXIT(
            {
                const StartedWith firstStart(first, SIG_DFL);
                const StartedWith secondStart(second, SIG_DFL);
                const QuitSignals signals;
                raise(first);
                raise(second);
                std::_Exit(Quitting::HasBegun() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << strsignal(first) << ", then " << strsignal(second);
    });
}

TEST(QuitSignalsTest, ASignalThatComesOnceTheQuitIsStuckEndsTheProcessAsIfNoneWereHeard) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using namespace std::chrono_literals;
    ForEachPair([](int first, int second) {
        // The quit counts as stuck after the 100 ms given here. The loop asks Quitting for the
        // time passed instead of sleeping once, so the second signal cannot come too early. It has
        // to kill the child by its default action; reaching _Exit(0) means that it did not, and
        // fails the test.
        EXPECT_EXIT(
            {
                const StartedWith firstStart(first, SIG_DFL);
                const StartedWith secondStart(second, SIG_DFL);
                const QuitSignals signals(100ms);
                raise(first);
                while (Quitting::SinceBegun() < 100ms) std::this_thread::sleep_for(5ms);
                raise(second);
                std::_Exit(0);
            },
            testing::KilledBySignal(second), "")
            << strsignal(first) << ", then " << strsignal(second);
    });
}

TEST(QuitSignalsTest, ASignalThatTheProcessWasStartedToIgnoreStaysIgnoredWhileTheOthersAreHeard) {
    for (const int ignored : quitSignals) {
        // This is how a process finds SIGHUP when it is started with nohup.
        const StartedWith start(ignored, SIG_IGN);
        const QuitSignals signals;
        EXPECT_EQ(CurrentHandler(ignored), SIG_IGN) << strsignal(ignored);
        for (const int signal : quitSignals) {
            // The ignored signal is not raised, as only the other two may begin the quit. The
            // second of them arrives while that quit is under way, and must not end the tests.
            if (signal == ignored) continue;
            EXPECT_NE(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
            // Also once another has begun the quit.
            raise(signal);
            EXPECT_EQ(CurrentHandler(ignored), SIG_IGN) << strsignal(ignored) << " after " << strsignal(signal);
        }
        EXPECT_TRUE(Quitting::HasBegun());
        Quitting::StartRun();
    }
}

TEST(QuitSignalsTest, AQuitEndsAnOpenThatALeaseHoldsUpOnAnyThreadWithinASecondAndIsStillHeard) {
    const TemporaryFolder folder;
    const Path file = folder.path / "leased";
    ReplaceFile(file, AsBytes("kept"));
    for (const bool onOtherThread : {false, true}) {
        const StartedWith start(SIGTERM, SIG_DFL);
        const QuitSignals signals;
        const LeaseHolder lease(file, std::nullopt);
        std::chrono::steady_clock::time_point sent;
        // Waits until the open really hangs, so the signal cannot come before there is something
        // to interrupt. The times are written in one thread and read in another, which is sound
        // only because of the joins before the comparison.
        std::thread quitter([&] {
            lease.AwaitHeldUpOpen();
            sent = std::chrono::steady_clock::now();
            // Sent to the process and not to this thread, as a signal from outside would be. The
            // system may deliver it on a thread other than the one that hangs.
            kill(getpid(), SIGTERM);
        });
        std::chrono::steady_clock::time_point ended;
        const auto open = [&] {
            try {
                // The open blocks on the lease, so the only way out in time is the exception,
                // which has to name the file.
                static_cast<void>(ReadFile(file, 100));
                ADD_FAILURE() << "The leased file was read";
            } catch (const QuitEndedWait& quit) {
                EXPECT_NE(std::string(quit.what()).find(file.string()), std::string::npos) << quit.what();
            }
            ended = std::chrono::steady_clock::now();
        };
        if (onOtherThread) {
            std::thread(open).join();
        } else {
            open();
        }
        quitter.join();
        EXPECT_LT(ended - sent, std::chrono::seconds(1)) << onOtherThread;
        EXPECT_TRUE(Quitting::HasBegun()) << onOtherThread;
        // The quit goes on, and finds the file held up still.
        EXPECT_THROW(static_cast<void>(ReadFile(file, 100)), QuitEndedWait) << onOtherThread;
        // Has to come after the second read, which ends only because the quit is still on.
        Quitting::StartRun();
    }
}

}  // namespace
}  // namespace ossmark
