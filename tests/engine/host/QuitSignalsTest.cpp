#include <gtest/gtest.h>

#include <cstring>

#include "engine/host/QuitSignals.h"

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

}  // namespace
}  // namespace ossmark
