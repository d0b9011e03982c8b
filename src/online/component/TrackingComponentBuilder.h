#pragma once

#include "online/component/TrackingComponent.h"
#include "tracking/core/Logger.h"

namespace ossmark::online {

class TrackingComponentBuilder {
public:
    TrackingComponentBuilder(std::string clientId, TrackingHost host);

    TrackingComponentBuilder& WithAnonymous(std::string id);

    /// The seed of the storage's key; with 0 the storage is not enciphered.
    TrackingComponentBuilder& WithEncryption(uint32_t seed);
    TrackingComponentBuilder& WithLoggerConfig(tracking::LoggerConfiguration configuration);

    /// The tracker is active, the launch is reported and the online start-up is under way.
    [[nodiscard]] std::unique_ptr<TrackingComponent> Build() const;

    [[nodiscard]] static std::string GenerateAnonymousId(const TrackingHost& host);
    [[nodiscard]] static tracking::LogEventLevel DetermineLoggerLevel(const tracking::Logger& logger);

private:
    [[nodiscard]] std::unique_ptr<tracking::Tracker> CreateTracker(const tracking::Logger& logger) const;
    [[nodiscard]] std::unique_ptr<tracking::PolicyGroup> CreateAutoEventPolicy(TrackingComponent& component) const;
    [[nodiscard]] std::unique_ptr<OnlineEnvironmentInitializer> CreateInitializer(TrackingComponent& component,
                                                                                  const tracking::Logger& logger) const;

    std::string clientId;
    TrackingHost host;
    std::string anonymousId;
    tracking::LoggerConfiguration loggingConfig;
    uint32_t cryptoKey = 0;
};

}  // namespace ossmark::online
