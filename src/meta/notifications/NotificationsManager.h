#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Clock;
class NotificationCenter;
class Preferences;

/// Empty texts are left out.
struct NotificationRequest {
    TimeSpan interval{};
    std::string title;
    std::string body;
    /// A notice takes the place of the pending one with the same identifier.
    std::string identifier;
    bool repeats = false;

    // The desktop has no use for the rest.
    std::string subtitle;
    std::string categoryId;
    std::string threadIdentifier;
    std::string data;
    int badge = 0;
    bool showInForeground = false;
};

/// Schedules the game's reminders, out of the quiet hours, and takes them back when the player returns.
class NotificationsManager final : public Component {
public:
    static constexpr std::string_view ChannelId = "channel_id";
    static constexpr bool CanRequestNotificationAuthorization = false;
    static constexpr bool IsNotificationsAuthorized = true;

    static void Describe(Type<NotificationsManager>& type);
    void Construct(Preferences& switches, NotificationCenter& platform, Clock& calendar);

    [[nodiscard]] bool IsNotificationsEnabled() const;
    void ScheduleNotification(const NotificationRequest& request);
    void RemoveAllNotifications();
    /// The id of the notice that opened the application.
    [[nodiscard]] std::optional<std::string> GetLaunchResumeNotificationId() const;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    [[nodiscard]] DateTime OutOfQuietHours(DateTime moment) const;
    void Schedule(const NotificationRequest& request, TimeSpan interval);

    /// A notice may fire from the first hour until just before the second.
    std::vector<int> timeFrame{9, 22};
    std::string largeIconId;
    std::string smallIconId;
    const Preferences* preferences = nullptr;
    NotificationCenter* center = nullptr;
    const Clock* clock = nullptr;
};

}  // namespace ossmark
