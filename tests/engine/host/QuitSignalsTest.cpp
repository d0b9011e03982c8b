#include <gtest/gtest.h>

#include <cstring>

#include "engine/host/QuitSignals.h"

namespace ossmark {
namespace {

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
    for (const int signal : QuitSignals::heard) {
        const StartedWith start(signal, SIG_DFL);
        {
            QuitSignals signals;
            EXPECT_FALSE(signals.Take());
            raise(signal);
            EXPECT_TRUE(signals.Take()) << strsignal(signal);
            EXPECT_FALSE(signals.Take()) << strsignal(signal);
        }
        EXPECT_EQ(CurrentHandler(signal), SIG_DFL) << strsignal(signal);
    }
}

TEST(QuitSignalsTest, ASignalThatTheProcessWasStartedToIgnoreStaysIgnored) {
    for (const int signal : QuitSignals::heard) {
        const StartedWith start(signal, SIG_IGN);
        const QuitSignals signals;
        EXPECT_EQ(CurrentHandler(signal), SIG_IGN) << strsignal(signal);
    }
}

}  // namespace
}  // namespace ossmark
