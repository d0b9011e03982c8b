#pragma once

#include "engine/scene/Component.h"
#include "tracking/core/UserEvent.h"

namespace ossmark {

/// The game's single door to event tracking.
class TrackingManager final : public Component {
public:
    void PushEvent(const tracking::UserEvent& event) { eventPushed.Raise(event); }

    /// Every event that is pushed, even while tracking is banned.
    Event<const tracking::UserEvent&> eventPushed;
};

}  // namespace ossmark
