/*
 * Turns notification requests into notices on the platform's NotificationCenter. A request passes
 * the player's switch, is moved out of the quiet hours and is then sent, replacing the notice with
 * the same identifier. Pending notices are cancelled when the application resumes or the player
 * turns notifications off.
 */
#include "meta/notifications/NotificationsManager.h"

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/notifications/NotificationCenter.h"
#include "foundation/profile/Preferences.h"

namespace ossmark {
namespace {

// Packs the first four MD5 bytes, lowest first, into a number: 01 02 03 04 gives 0x04030201. The
// result depends on the text alone, so a later run can still cancel a notice by its identifier.
int32_t IdOf(std::string_view identifier) {
    const Bytes digest = Md5(AsBytes(identifier));
    return static_cast<int32_t>(digest[0] | digest[1] << 8 | digest[2] << 16 | uint32_t{digest[3]} << 24);
}

}  // namespace

void NotificationsManager::Describe(Type<NotificationsManager>& type) {
    type.Field("timeFrame", &NotificationsManager::timeFrame)
        .Field("largeIconId", &NotificationsManager::largeIconId)
        .Field("smallIconId", &NotificationsManager::smallIconId);
}

void NotificationsManager::Construct(Preferences& switches, NotificationCenter& platform, Clock& calendar) {
    preferences = &switches;
    center = &platform;
    clock = &calendar;
    // Turning the switch back on schedules nothing by itself; notices return with the next
    // ScheduleNotification.
    Listen(switches.OnAllowNotificationsChanged, [this](bool allowed) {
        if (!allowed) RemoveAllNotifications();
    });
}

void NotificationsManager::OnCreate() {
    center->RegisterChannel(
        {.id = std::string(ChannelId), .name = "Ossmark", .description = "Ossmark", .importance = 3});
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (!paused) RemoveAllNotifications();
}

bool NotificationsManager::IsNotificationsEnabled() const {
    return preferences->AllowNotifications();
}

void NotificationsManager::RemoveAllNotifications() {
    center->CancelAll();
}

std::optional<std::string> NotificationsManager::GetLaunchResumeNotificationId() const {
    // The text is the decimal number from IdOf, such as "67305985", and not the identifier that
    // the request carried.
    const std::optional<int32_t> id = NotificationCenter::LaunchNotificationId();
    return id ? std::optional(std::to_string(*id)) : std::nullopt;
}

void NotificationsManager::ScheduleNotification(const NotificationRequest& request) {
    if (!IsNotificationsEnabled()) return;
    const DateTime now = clock->UtcNow();
    // At 20:00 local time a request for 4 hours lands on midnight, moves to 09:00 and so becomes
    // 13 hours.
    Schedule(request, OutOfQuietHours(now + request.interval) - now);
}

// Works on local time. With hours 9 and 22, 07:30 becomes 09:00 the same day, 21:59 stays, and
// 22:00 becomes 09:00 the next day. timeFrame needs two entries, or at() throws.
DateTime NotificationsManager::OutOfQuietHours(DateTime moment) const {
    using namespace std::chrono;
    const LocalDateTime wallTime = ToLocal(moment);
    const local_days date = floor<days>(wallTime);
    const hours from(timeFrame.at(0));
    if (wallTime < date + from) return ToUtc(date + from);
    if (wallTime >= date + hours(timeFrame.at(1))) return ToUtc(date + days(1) + from);
    return moment;
}

void NotificationsManager::Schedule(const NotificationRequest& request, TimeSpan interval) {
    std::optional<int32_t> id;
    if (!request.identifier.empty()) {
        id = IdOf(request.identifier);
        // Cancelling comes before the check of the interval, so a request that is too short still
        // removes the older notice.
        center->Cancel(*id);
    }
    if (interval < std::chrono::seconds(1)) {
        return LogWarning("timeInterval={0} is less than 1 second, notification will not be scheduled",
                          ToSeconds(interval));
    }
    center->Send({.title = request.title,
                  .text = request.body,
                  .bigText = !request.body.empty(),
                  .largeIcon = largeIconId,
                  .smallIcon = smallIconId,
                  .fireTime = clock->UtcNow() + interval,
                  .repeatInterval = request.repeats ? std::optional(interval) : std::nullopt},
                 ChannelId, id);
}

}  // namespace ossmark
