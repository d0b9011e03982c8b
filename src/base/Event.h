#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ossmark {

/// Keeps a listener on its event. Either of the two may end first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void Reset() { listener.reset(); }
    explicit operator bool() const { return listener != nullptr; }

private:
    std::shared_ptr<void> listener;
};

/// A list of listeners for one thread. A listener removed during a raise is not called; one added is called from the
/// next raise. A listener may destroy the event.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Listener listener) {
        if (!listeners) listeners = std::make_shared<List>();
        const bool raising = listeners.use_count() > 1;
        if (!raising) std::erase_if(*listeners, [](const auto& entry) { return entry.expired(); });
        auto kept = std::make_shared<Listener>(std::move(listener));
        listeners->push_back(kept);
        return Subscription(std::move(kept));
    }

    void Raise(Args... args) const {
        const std::shared_ptr<List> list = listeners;
        if (!list) return;
        for (size_t i = 0, count = list->size(); i < count; ++i) {
            if (const auto listener = (*list)[i].lock()) (*listener)(args...);
        }
    }

private:
    using List = std::vector<std::weak_ptr<Listener>>;
    std::shared_ptr<List> listeners;
};

}  // namespace ossmark
