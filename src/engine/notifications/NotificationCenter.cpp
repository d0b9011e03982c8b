/*
 * Keeps notices by id and presents the due ones from a courier thread, which a pause starts and
 * the next resume ends. About once a second the courier collects what is due under the mutex, then
 * calls the presenter without holding it, so a slow presenter does not hold up Send or Cancel.
 */
#include "engine/notifications/NotificationCenter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace ossmark {

void ShowOnDesktop(const NotificationChannel& channel, const Notification& notification) {
    const std::string urgency = channel.importance < 3 ? "low" : "normal";
    std::vector<std::string> words{"notify-send", "--app-name=" + channel.name, "--urgency=" + urgency};
    const std::string& icon = notification.largeIcon.empty() ? notification.smallIcon : notification.largeIcon;
    if (!icon.empty()) words.push_back("--icon=" + icon);
    // The "--" ends the options, so a title or text that begins with a dash is not read as one.
    words.insert(words.end(),
                 {"--", notification.title.empty() ? channel.name : notification.title, notification.text});

    // One longer than `words`, as the argument list must end in a null pointer. The pointers lead
    // into `words`, which must not change until the spawn.
    std::vector<char*> arguments(words.size() + 1);
    for (size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return;
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
}

void NotificationCenter::Send(Notification notification, std::string_view channelId, std::optional<int32_t> id) {
    const NotificationChannel& channel = channels.at(std::string(channelId));
    const std::scoped_lock lock(mutex);
    while (!id) {
        // Chosen ids count up from 1 past those still pending: with 1 and 2 taken, the first
        // chosen is 3.
        if (!pending.contains(++lastChosenId)) id = lastChosenId;
    }
    pending[*id] = {channel, std::move(notification)};
}

void NotificationCenter::Cancel(int32_t id) {
    const std::scoped_lock lock(mutex);
    pending.erase(id);
}

void NotificationCenter::CancelAll() {
    const std::scoped_lock lock(mutex);
    pending.clear();
}

std::map<int32_t, Notification> NotificationCenter::Pending() const {
    const std::scoped_lock lock(mutex);
    std::map<int32_t, Notification> notifications;
    for (const auto& [id, scheduled] : pending) notifications[id] = scheduled.notification;
    return notifications;
}

void NotificationCenter::OnHostEvent(const HostEvent& event) {
    const auto* pause = std::get_if<PauseEvent>(&event);
    if (!pause || !presenter) return;
    // Assigning over a running jthread asks it to stop and joins it, so two couriers never run at
    // once.
    courier = {};
    if (pause->paused) courier = std::jthread([this](const Cancellation& cancellation) { Deliver(cancellation); });
}

void NotificationCenter::Deliver(const Cancellation& cancellation) {
    while (clock.Wait(std::chrono::seconds(1), cancellation)) {
        for (const Scheduled& due : TakeDue()) presenter(due.channel, due.notification);
    }
}

std::vector<NotificationCenter::Scheduled> NotificationCenter::TakeDue() {
    const DateTime now = clock.UtcNow();
    const std::scoped_lock lock(mutex);
    std::vector<Scheduled> due;
    for (auto& [id, scheduled] : pending) {
        Notification& notification = scheduled.notification;
        if (notification.fireTime > now) continue;
        due.push_back(scheduled);
        // Counts from now, so missed repeats are not made up: due at 100 s with an interval of 60
        // s and taken at 250 s, it shows once and is next due at 310 s.
        if (notification.repeatInterval) notification.fireTime = now + *notification.repeatInterval;
    }
    // Repeating notices have moved past `now` and stay; the others that were taken go.
    std::erase_if(pending, [now](const auto& entry) { return entry.second.notification.fireTime <= now; });
    return due;
}

}  // namespace ossmark
