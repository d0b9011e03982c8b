#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Event.h"

namespace ossmark::tracking {

/// Knows which threads are inside a listener, so that its owner can wait for them before it goes away.
class ListenerGate {
public:
    /// Runs `call` unless the gate is closed. No lock is held meanwhile.
    void Pass(const std::function<void()>& call);

    /// Returns when no other thread is inside.
    void Close();
    [[nodiscard]] bool IsClosed() const;

private:
    bool Enter();
    void Leave();

    mutable std::mutex mutex;
    std::condition_variable left;
    std::vector<std::thread::id> inside;
    bool closed = false;
};

/// An event for any thread. Listeners run in subscription order on the thread that raises it; once a subscription has
/// ended, its listener is not running and never runs again.
template <class Argument>
class SharedEvent {
public:
    using Listener = std::function<void(const Argument&)>;

    Subscription Subscribe(Listener listener) {
        const auto entry = std::make_shared<Entry>(std::move(listener));
        const std::scoped_lock lock(mutex);
        std::erase_if(entries, [](const auto& other) { return other->gate.IsClosed(); });
        entries.push_back(entry);
        return Subscription(std::shared_ptr<void>(entry.get(), [entry](void*) { entry->gate.Close(); }));
    }

    void Raise(const Argument& argument) const {
        for (const auto& entry : Entries()) entry->gate.Pass([&] { entry->listener(argument); });
    }

private:
    struct Entry {
        explicit Entry(Listener listener) : listener(std::move(listener)) {}

        const Listener listener;
        ListenerGate gate;
    };

    std::vector<std::shared_ptr<Entry>> Entries() const {
        const std::scoped_lock lock(mutex);
        return entries;
    }

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace ossmark::tracking
