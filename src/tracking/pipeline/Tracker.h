#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "base/Clock.h"
#include "tracking/core/ConnectivityType.h"
#include "tracking/core/ITracker.h"
#include "tracking/core/OnlineConfiguration.h"
#include "tracking/core/UserEvent.h"
#include "tracking/pipeline/Options.h"

namespace ossmark::tracking {

class IServiceProtocolFactory;
class IStorageFactory;
struct StandardEvent;
enum class ZrsStatusCode;

/// The application's door to the library. It is active from its creation, and stores events until it is given an
/// online environment to send them to.
///
/// Its life is driven from one thread; what ITracker offers, and the connectivity, are safe on any.
class Tracker final : public ITracker {
public:
    static constexpr std::string_view version = "0.1.19";

    Tracker(std::string_view clientId, const Options& options, Clock& clock);
    Tracker(std::string_view clientId, const Options& options, Clock& clock,
            std::shared_ptr<const IStorageFactory> storageFactory, const IServiceProtocolFactory& serviceFactory);
    ~Tracker() override;

    [[nodiscard]] const Session& SessionInfo() const override;
    [[nodiscard]] tracking::Notifier& Notifier() override;
    [[nodiscard]] bool IsActive() const override;

    /// Queues the event and touches no file.
    void PushEvent(const UserEvent& event) override;

    [[nodiscard]] ConnectivityType Connectivity() const { return connectivity; }
    void SetConnectivityType(ConnectivityType type) { connectivity = type; }

    [[nodiscard]] tracking::OnlineEnvironment OnlineEnvironment() const;
    void InitializeOnline(const tracking::OnlineEnvironment& environment);

    void StartSending();
    void StopSending();

    /// Cancels an upload in flight, stores what is queued and closes the files.
    void Suspend();
    void Resume();

private:
    struct Pipeline;

    void Stamp(StandardEvent& event);
    void OnServiceBan(ZrsStatusCode code);

    std::atomic<ConnectivityType> connectivity = ConnectivityType::Unknown;
    Logger logger;
    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace ossmark::tracking
