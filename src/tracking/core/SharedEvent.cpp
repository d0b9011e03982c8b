#include "tracking/core/SharedEvent.h"

namespace ossmark::tracking {

void ListenerGate::Pass(const std::function<void()>& call) {
    if (!Enter()) return;
    try {
        call();
    } catch (...) {
        Leave();
        throw;
    }
    Leave();
}

void ListenerGate::Close() {
    std::unique_lock lock(mutex);
    closed = true;
    left.wait(lock, [this] { return std::ranges::count(inside, std::this_thread::get_id()) == std::ssize(inside); });
}

bool ListenerGate::IsClosed() const {
    const std::scoped_lock lock(mutex);
    return closed;
}

bool ListenerGate::Enter() {
    const std::scoped_lock lock(mutex);
    if (!closed) inside.push_back(std::this_thread::get_id());
    return !closed;
}

void ListenerGate::Leave() {
    const std::scoped_lock lock(mutex);
    inside.erase(std::ranges::find(inside, std::this_thread::get_id()));
    left.notify_all();
}

}  // namespace ossmark::tracking
