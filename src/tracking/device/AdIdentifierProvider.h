#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/MainThread.h"
#include "tracking/core/SharedEvent.h"
#include "tracking/device/DevicePlugin.h"

namespace ossmark::tracking {

struct AdIdentifierStatus {
    bool isDetermined = false;  ///< The user has answered the permission question.
    bool isAuthorized = false;
    std::string identifier = "00000000-0000-0000-0000-000000000000";

    bool operator==(const AdIdentifierStatus&) const = default;
};

/// The advertising identifier and its permission, as the plugin last told them.
class AdIdentifierProvider {
public:
    using Completion = std::function<void(const AdIdentifierStatus&)>;

    AdIdentifierProvider(DevicePlugin& plugin, MainThread& mainThread);

    /// Called and completed on the main thread. Requests made before the plugin answers share that answer.
    void RequestAuthorization(Completion completion);

    /// Asks again. The status changes on the thread on which the plugin answers.
    void RefreshStatus();

    /// Safe on any thread.
    [[nodiscard]] AdIdentifierStatus Status() const;
    void SetStatus(const AdIdentifierStatus& status);

    SharedEvent<AdIdentifierStatus> onAuthorizationStatusChanged;

private:
    /// Shared with the plugin, which may answer after this object is gone.
    using Answers = std::shared_ptr<SharedEvent<AdIdentifierStatus>>;

    void CompleteRequests(const AdIdentifierStatus& answer);

    DevicePlugin& plugin;
    mutable std::mutex mutex;
    AdIdentifierStatus authorizationStatus;
    std::vector<Completion> pending;
    const Answers requestAnswers = std::make_shared<Answers::element_type>();
    const Answers postedAnswers = std::make_shared<Answers::element_type>();
    const Answers refreshAnswers = std::make_shared<Answers::element_type>();
    Subscription subscriptions[3];
};

}  // namespace ossmark::tracking
