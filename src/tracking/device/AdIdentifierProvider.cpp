/*
 * Turns the plugin's answers about the advertising permission into one stored status and tells
 * listeners when it changes. An answer to a request is posted to the main thread and completes the
 * waiting requests there, while an answer to a refresh sets the status directly on the plugin's
 * thread. The mutex therefore guards the status, and the list of waiting requests is left to the
 * main thread.
 */
#include "tracking/device/AdIdentifierProvider.h"

#include <utility>

namespace ossmark::tracking {
namespace {

void Ask(DevicePlugin& plugin, const std::shared_ptr<SharedEvent<AdIdentifierStatus>>& answers) {
    plugin.RefreshAdIdentifier([answers](int permission, std::string identifier) {
        AdIdentifierStatus status{.isDetermined = permission != -1, .isAuthorized = permission == 1};
        if (!identifier.empty()) status.identifier = std::move(identifier);
        answers->Raise(status);
    });
}

}  // namespace

AdIdentifierProvider::AdIdentifierProvider(DevicePlugin& plugin, MainThread& mainThread)
    : plugin(plugin),
      subscriptions{requestAnswers->Subscribe([&mainThread, posted = postedAnswers](const auto& answer) {
                        mainThread.Post([posted, answer] { posted->Raise(answer); });
                    }),
                    postedAnswers->Subscribe([this](const auto& answer) { CompleteRequests(answer); }),
                    refreshAnswers->Subscribe([this](const auto& answer) { SetStatus(answer); })} {}

void AdIdentifierProvider::RequestAuthorization(Completion completion) {
    // The plugin may answer inside this call, before the completion is in the list, so this order
    // relies on the posted answer running later.
    if (pending.empty()) Ask(plugin, requestAnswers);
    pending.push_back(std::move(completion));
}

void AdIdentifierProvider::RefreshStatus() {
    Ask(plugin, refreshAnswers);
}

AdIdentifierStatus AdIdentifierProvider::Status() const {
    const std::scoped_lock lock(mutex);
    return authorizationStatus;
}

void AdIdentifierProvider::SetStatus(const AdIdentifierStatus& status) {
    {
        const std::scoped_lock lock(mutex);
        // The new status is stored in either case; an equal one raises no event. The lock ends
        // before the event, so a listener can call Status() without a deadlock.
        if (std::exchange(authorizationStatus, status) == status) return;
    }
    onAuthorizationStatusChanged.Raise(status);
}

void AdIdentifierProvider::CompleteRequests(const AdIdentifierStatus& answer) {
    // Emptied first, so that a completion which makes a new request asks the plugin again and does
    // not change the list being walked.
    const std::vector<Completion> completions = std::exchange(pending, {});
    SetStatus(answer);
    for (const Completion& complete : completions) complete(Status());
}

}  // namespace ossmark::tracking
