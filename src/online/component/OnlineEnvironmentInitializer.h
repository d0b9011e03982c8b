#pragma once

#include <array>
#include <thread>

#include "online/component/EnvironmentConfigProvider.h"
#include "tracking/core/Logger.h"

namespace ossmark::online {

class TrackingComponent;
struct AssignGlobalIdRequest;

/// Brings the tracker online: finds the services, registers the device, and tries again for as long as either fails.
/// A run talks to the network on a thread of its own and finishes on the main thread, where all else is called.
class OnlineEnvironmentInitializer {
public:
    static constexpr std::array<TimeSpan, 3> retryWaitTimeouts{std::chrono::seconds(5), std::chrono::seconds(15),
                                                               std::chrono::seconds(30)};

    explicit OnlineEnvironmentInitializer(std::string clientId) : clientId(std::move(clientId)) {}

    void SetLogger(const tracking::Logger& parent);

    /// Gives the component the cached device id.
    void SetComponent(TrackingComponent& owner);

    /// Starts a run, unless the tracker is online or a run has been started since the last Suspend.
    void Resume();
    void Suspend();

    [[nodiscard]] bool IsRunning() const { return initializationTask.joinable(); }
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }

    const std::string clientId;
    std::string anonymousId;

    /// Without one the tracker stays offline.
    std::shared_ptr<IEnvironmentConfigProvider> environmentConfigProvider;

private:
    void Run(const std::string& cachedKvid, const Cancellation& cancellation);
    void InitializeOnlineAsync(const std::string& cachedKvid, const Cancellation& cancellation);
    std::string RegisterGlobalDeviceId(const std::string& cachedKvid, const Cancellation& cancellation) const;
    [[nodiscard]] AssignGlobalIdRequest DescribeDevice(const std::string& cachedKvid) const;
    void Finish(const std::string& kvid);
    void InitializeTrackingOnline();
    void LogEnded(const std::exception& failure) const;

    tracking::Logger logger;
    TrackingComponent* component = nullptr;
    bool isInitialized = false;
    std::optional<EnvironmentConfig> environmentConfig;
    std::jthread initializationTask;
};

}  // namespace ossmark::online
