#include "engine/host/QuitSignals.h"

#include <atomic>

#include "base/Files.h"

namespace ossmark {
namespace {

std::atomic<bool> received = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void Receive(int) {
    received = true;
    GiveUpLeaseWaits(true);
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

QuitSignals::QuitSignals() {
    received = false;
    GiveUpLeaseWaits(false);
    for (size_t i = 0; i < heard.size(); ++i) Catch(heard[i], previous[i]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < heard.size(); ++i) sigaction(heard[i], &previous[i], nullptr);
    GiveUpLeaseWaits(false);
}

bool QuitSignals::Take() {
    return received.exchange(false);
}

}  // namespace ossmark
