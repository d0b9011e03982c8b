/*
 * Declares two components that react to the application being paused and the list entries they are
 * configured with. Each keeps plain pointers to services passed to Construct, which has to run
 * before the first pause because the handlers use them unchecked. Neither keeps a record of what
 * it has scheduled; that is left to NotificationsManager.
 */
#pragma once

#include "base/DateTime.h"
#include "engine/content/Localization.h"
#include "engine/scene/Component.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Career;
class Clock;
class NotificationsManager;
class TimeGiftManager;

// Pairs a career node with the text to show when its reward can be claimed again.
struct CareerNodeNotification {
    static void Describe(Type<CareerNodeNotification>& type);

    CAREER_MISSIONS::ID nodeId{};
    LocalizedString body;
};

/// When the game goes to the background, schedules a notice for the gift and one for the next reward on the map.
class RewardsNotifier final : public Component {
public:
    static void Describe(Type<RewardsNotifier>& type);
    void Construct(NotificationsManager& notifications, Career& progress, TimeGiftManager& gift, Clock& calendar);

private:
    void OnApplicationPause(bool paused) override;
    void ScheduleTimeGiftNotifications();
    void ScheduleCareerNotifications();
    void Schedule(const std::string& identifier, TimeSpan interval, const std::string& body);

    // Sent along with both of this component's notices.
    std::string pnThreadIdentifier = "vd_global";
    LocalizedString timeGiftNotificationText;
    std::vector<CareerNodeNotification> careerNodeNotifications;
    NotificationsManager* notificationsManager = nullptr;
    Career* career = nullptr;
    const TimeGiftManager* timeGiftManager = nullptr;
    const Clock* clock = nullptr;
};

struct UserAwayNotification {
    static void Describe(Type<UserAwayNotification>& type);

    // Fractions of a day count: 0.5 gives 43200 seconds, or 12 hours.
    [[nodiscard]] TimeSpan Delay() const { return FromSeconds(delayDays * ToSeconds(std::chrono::days(1))); }

    // Left at 0, an entry that comes up outside the quiet hours falls under the manager's minimum
    // of one second and gives no notice.
    float delayDays = 0;
    LocalizedString body;
};

/// When the game goes to the background, schedules the reminders to come back.
class UserAwayNotifier final : public Component {
public:
    static void Describe(Type<UserAwayNotifier>& type);
    void Construct(NotificationsManager& notifications) { notificationsManager = &notifications; }

private:
    void OnApplicationPause(bool paused) override;

    std::string pnThreadIdentifier = "vd_global";
    // The order matters, since an entry's position becomes part of its notice's identifier.
    std::vector<UserAwayNotification> userAwayNotifications;
    NotificationsManager* notificationsManager = nullptr;
};

}  // namespace ossmark
