/*
 * Changes an event's subscriptions, and destroys the event, from inside its own listeners.
 */
#include <gtest/gtest.h>

#include "base/Event.h"

namespace ossmark {
namespace {

TEST(Event, ListenersMayComeAndGoDuringARaise) {
    Event<char> event;
    std::string heard;
    Subscription removed, added;
    const Subscription first = event.Subscribe([&](char c) {
        heard += c;
        removed.Reset();
        // A listener added during a raise is first called by the next: 'a' gives "a", 'b' gives
        // "b+".
        if (!added) added = event.Subscribe([&](char) { heard += '+'; });
    });
    removed = event.Subscribe([&](char) { heard += '-'; });

    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(heard, "ab+");
}

TEST(Event, AListenerMayEndItselfAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription own;
    own = event->Subscribe([&] {
        own.Reset();
        // The raise under way outlives the event and still reaches the later listener, hence two
        // calls.
        event.reset();
        ++calls;
    });
    const Subscription later = event->Subscribe([&] { ++calls; });

    event->Raise();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ossmark
