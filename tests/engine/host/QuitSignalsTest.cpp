#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/host/QuitSignals.h"
#include "support/LeaseHolder.h"

namespace ossmark {
namespace {

/// A closed terminal sends the first, Ctrl+C the second, and a system that shuts down the third.
constexpr int quitSignals[] = {SIGHUP, SIGINT, SIGTERM};

sighandler_t CurrentHandler(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

/// What the process was started with, whatever the tests were started with.
class StartedWith {
public:
    StartedWith(int signal, sighandler_t handler) : signal(signal), usual(std::signal(signal, handler)) {}
    StartedWith(const StartedWith&) = delete;
    StartedWith& operator=(const StartedWith&) = delete;
    ~StartedWith() { std::signal(signal, usual); }

private:
    int signal;
    sighandler_t usual;
};

TEST(QuitSignalsTest, EachSignalIsOneRequestAndThenTheHandlerBeforeComesBack) {
    for (const int signal : quitSignals) {
        const StartedWith start(signal, SIG_DFL);
        {
            QuitSignals signals;
            EXPECT_FALSE(signals.Take());
            // Left to its default, the signal would end the tests.
            ASSERT_NE(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
            raise(signal);
            EXPECT_TRUE(signals.Take()) << strsignal(signal);
            EXPECT_FALSE(signals.Take()) << strsignal(signal);
        }
        EXPECT_EQ(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
    }
}

TEST(QuitSignalsTest, ASignalThatTheProcessWasStartedToIgnoreStaysIgnoredWhileTheOthersAreHeard) {
    for (const int ignored : quitSignals) {
        const StartedWith start(ignored, SIG_IGN);
        const QuitSignals signals;
        EXPECT_EQ(CurrentHandler(ignored), SIG_IGN) << strsignal(ignored);
        for (const int signal : quitSignals) {
            if (signal != ignored) {
                EXPECT_NE(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
            }
        }
    }
}

TEST(QuitSignalsTest, AQuitEndsAnOpenThatALeaseHoldsUpOnAnyThreadAndIsStillHeard) {
    const TemporaryFolder folder;
    const Path file = folder.path / "leased";
    ReplaceFile(file, AsBytes("kept"));
    for (const bool onOtherThread : {false, true}) {
        const StartedWith start(SIGTERM, SIG_DFL);
        QuitSignals signals;
        const LeaseHolder lease(file, std::nullopt);
        std::thread quitter([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            kill(getpid(), SIGTERM);
        });
        const auto open = [&] {
            try {
                static_cast<void>(ReadFile(file, 100));
                ADD_FAILURE() << "The leased file was read";
            } catch (const std::system_error& error) {
                EXPECT_EQ(error.code(), std::errc::operation_canceled) << error.what();
            }
        };
        if (onOtherThread) {
            std::thread(open).join();
        } else {
            open();
        }
        quitter.join();
        EXPECT_TRUE(signals.Take()) << onOtherThread;
        // The quit goes on, and finds the file held up still.
        EXPECT_THROW(static_cast<void>(ReadFile(file, 100)), std::system_error) << onOtherThread;
    }
}

}  // namespace
}  // namespace ossmark
