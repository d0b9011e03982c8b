/*
 * Schedules reminders at the moment the application is paused, each notifier from its own source:
 * the gift's remaining time, the claim times of career nodes, or a list of fixed delays.
 * Everything goes through NotificationsManager::ScheduleNotification, which applies the player's
 * switch and the quiet hours. Resuming needs no work here, because NotificationsManager cancels
 * the notices itself.
 */
#include "meta/notifications/Notifiers.h"

#include "engine/content/Type.h"
#include "foundation/profile/Career.h"
#include "meta/gift/TimeGiftManager.h"
#include "meta/notifications/NotificationsManager.h"

namespace ossmark {
namespace {

// Searches the seasons in order and returns the first match, or null when no season has the node.
const NodeState* FindNode(CareerState& career, CAREER_MISSIONS::ID id) {
    for (SeasonState& season : career.seasonStates) {
        if (const NodeState* node = season.FindNodeState(id)) return node;
    }
    return nullptr;
}

}  // namespace

void CareerNodeNotification::Describe(Type<CareerNodeNotification>& type) {
    type.Field("nodeId", &CareerNodeNotification::nodeId).Field("body", &CareerNodeNotification::body);
}

void RewardsNotifier::Describe(Type<RewardsNotifier>& type) {
    type.Field("pnThreadIdentifier", &RewardsNotifier::pnThreadIdentifier)
        .Field("timeGiftNotificationText", &RewardsNotifier::timeGiftNotificationText)
        .Field("careerNodeNotifications", &RewardsNotifier::careerNodeNotifications);
}

void RewardsNotifier::Construct(NotificationsManager& notifications, Career& progress, TimeGiftManager& gift,
                                Clock& calendar) {
    notificationsManager = &notifications;
    career = &progress;
    timeGiftManager = &gift;
    clock = &calendar;
}

void RewardsNotifier::OnApplicationPause(bool paused) {
    if (!paused) return;
    ScheduleTimeGiftNotifications();
    ScheduleCareerNotifications();
}

void RewardsNotifier::ScheduleTimeGiftNotifications() {
    // A claimed gift has nothing left to announce.
    if (timeGiftManager->IsClaimed()) return;
    Schedule("TimeGiftManager", timeGiftManager->AwardTimeLeft(), timeGiftNotificationText.text);
}

// Picks one node, the claimed one whose next claim comes first, since all career notices share one
// identifier and a second would replace the first. With claims due in 5, 2 and 8 hours, only the
// 2-hour entry is scheduled, with its own text.
void RewardsNotifier::ScheduleCareerNotifications() {
    DateTime earliest = DateTime::max();
    std::string body;
    for (const CareerNodeNotification& entry : careerNodeNotifications) {
        const NodeState* node = FindNode(career->careerState, entry.nodeId);
        // The comparison with earliest is strict in effect: on equal times the entry listed first
        // wins.
        if (!node || node->state != CareerNodeState::Claimed || node->nextClaimTime >= earliest) continue;
        earliest = node->nextClaimTime;
        body = entry.body.text;
    }
    // body stays empty when no entry qualified, and earliest is then still DateTime::max(), which
    // must not reach the subtraction.
    if (!body.empty()) Schedule("CareerNodeNotification", earliest - clock->UtcNow(), body);
}

// The identifier doubles as the category. repeats keeps its default of false, so the notice fires
// once.
void RewardsNotifier::Schedule(const std::string& identifier, TimeSpan interval, const std::string& body) {
    notificationsManager->ScheduleNotification({.interval = interval,
                                                .body = body,
                                                .identifier = identifier,
                                                .categoryId = identifier,
                                                .threadIdentifier = pnThreadIdentifier});
}

void UserAwayNotification::Describe(Type<UserAwayNotification>& type) {
    type.Field("delayDays", &UserAwayNotification::delayDays).Field("body", &UserAwayNotification::body);
}

void UserAwayNotifier::Describe(Type<UserAwayNotifier>& type) {
    type.Field("pnThreadIdentifier", &UserAwayNotifier::pnThreadIdentifier)
        .Field("userAwayNotifications", &UserAwayNotifier::userAwayNotifications);
}

void UserAwayNotifier::OnApplicationPause(bool paused) {
    if (!paused) return;
    const std::string category = "UserAwayNotifier";
    for (size_t i = 0; i < userAwayNotifications.size(); ++i) {
        // The position in the list makes the identifier, as in UserAwayNotifier_0 and
        // UserAwayNotifier_1, so the entries stay pending side by side while the next pause
        // replaces each with a fresh one. Delays count from the moment of the pause.
        notificationsManager->ScheduleNotification({.interval = userAwayNotifications[i].Delay(),
                                                    .body = userAwayNotifications[i].body.text,
                                                    .identifier = fmt::format("{0}_{1}", category, i),
                                                    .categoryId = category,
                                                    .threadIdentifier = pnThreadIdentifier});
    }
}

}  // namespace ossmark
