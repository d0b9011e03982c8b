#include "engine/host/QuitSignals.h"

#include "base/Quitting.h"

namespace ossmark {
namespace {

void Receive(int);

/// Only what a signal handler may call.
void EndAtTheNext() {
    for (const int signal : QuitSignals::heard) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != Receive) continue;
        current.sa_handler = SIG_DFL;
        sigaction(signal, &current, nullptr);
    }
}

void Receive(int) {
    Quitting::Begin();
    EndAtTheNext();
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
    for (size_t i = 0; i < heard.size(); ++i) Catch(heard[i], previous[i]);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < heard.size(); ++i) sigaction(heard[i], &previous[i], nullptr);
}

}  // namespace ossmark
