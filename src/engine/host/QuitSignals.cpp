#include "engine/host/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "base/Quitting.h"

namespace ossmark {
namespace {

std::atomic<int64_t> stuckNanoseconds = 0;

/// Only what a signal handler may call.
void EndByTheSignal(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // Blocked until the handler returns, and then the default's.
    raise(signal);
}

void Receive(int signal) {
    const int savedError = errno;
    if (!Quitting::HasBegun()) {
        Quitting::Begin();
    } else if (Quitting::SinceBegun().count() >= stuckNanoseconds) {
        EndByTheSignal(signal);
    }
    errno = savedError;
}

void Catch(int signal, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = Receive;
    // Calls blocked in other threads go on, rather than failing because of a signal that is only a request.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::chrono::milliseconds stuckAfter) {
    stuckNanoseconds = std::chrono::nanoseconds(stuckAfter).count();
    for (size_t i = 0; i < heard.size(); ++i) Catch(heard[i], previous[i]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < heard.size(); ++i) sigaction(heard[i], &previous[i], nullptr);
}

}  // namespace ossmark
