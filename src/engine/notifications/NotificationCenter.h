#pragma once

#include <functional>
#include <map>
#include <string>
#include <thread>

#include "base/Clock.h"
#include "engine/scene/System.h"

namespace ossmark {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 1 to 4; 3 is normal.
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    /// Asks for the text to be shown whole.
    bool bigText = false;
    std::string largeIcon;
    std::string smallIcon;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
};

/// Hands a notice to the desktop's notify-send, where there is one, and waits for that to end.
void ShowOnDesktop(const NotificationChannel& channel, const Notification& notification);

/// Keeps local notifications, and shows those that fall due while the game is in the background. They end with the
/// process.
class NotificationCenter final : public System {
public:
    /// Called on a thread of the center's own.
    using Presenter = std::function<void(const NotificationChannel&, const Notification&)>;

    /// Without a presenter, notices are only kept.
    NotificationCenter(Clock& clock, Presenter presenter) : clock(clock), presenter(std::move(presenter)) {}

    void RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }
    /// Takes the place of a pending notice with the same id. Throws for a channel that is not registered.
    void Send(Notification notification, std::string_view channelId, std::optional<int32_t> id = {});
    void Cancel(int32_t id);
    void CancelAll();
    [[nodiscard]] std::map<int32_t, Notification> Pending() const;
    /// A desktop notice cannot open the game.
    static std::optional<int32_t> LaunchNotificationId() { return std::nullopt; }

    void OnHostEvent(const HostEvent& event) override;

private:
    struct Scheduled {
        NotificationChannel channel;
        Notification notification;
    };

    void Deliver(const Cancellation& cancellation);
    std::vector<Scheduled> TakeDue();

    Clock& clock;
    Presenter presenter;
    std::map<std::string, NotificationChannel> channels;
    mutable std::mutex mutex;
    std::map<int32_t, Scheduled> pending;
    int32_t lastChosenId = 0;
    std::jthread courier;
};

}  // namespace ossmark
