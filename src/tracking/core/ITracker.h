#pragma once

namespace ossmark::tracking {

class Notifier;
class Session;
class UserEvent;

/// The tracker as its users see it. Safe on any thread.
class ITracker {
public:
    virtual ~ITracker() = default;

    [[nodiscard]] virtual const Session& SessionInfo() const = 0;
    [[nodiscard]] virtual tracking::Notifier& Notifier() = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void PushEvent(const UserEvent& event) = 0;
};

}  // namespace ossmark::tracking
