#include "online/component/TrackingComponentBuilder.h"

#include "online/component/DeviceIdentity.h"
#include "online/component/EngineLogSink.h"
#include "online/component/OnlineEnvironmentInitializer.h"
#include "tracking/pipeline/Options.h"
#include "tracking/pipeline/Tracker.h"
#include "tracking/policy/PolicyGroup.h"

namespace ossmark::online {

using tracking::LogEventLevel;

TrackingComponentBuilder::TrackingComponentBuilder(std::string clientId, TrackingHost application)
    : clientId(std::move(clientId)),
      host(std::move(application)),
      anonymousId(GenerateAnonymousId(host)),
      loggingConfig(EngineConsoleSinkExtension(
          {.enrichers = {tracking::CompactExceptionEnricher(tracking::OutputLimit::NoOutput)}},
          tracking::defaultOutputTemplate, LogEventLevel::Information)) {}

TrackingComponentBuilder& TrackingComponentBuilder::WithAnonymous(std::string id) {
    anonymousId = std::move(id);
    return *this;
}

TrackingComponentBuilder& TrackingComponentBuilder::WithEncryption(uint32_t seed) {
    cryptoKey = seed;
    return *this;
}

TrackingComponentBuilder& TrackingComponentBuilder::WithLoggerConfig(tracking::LoggerConfiguration configuration) {
    loggingConfig = std::move(configuration);
    return *this;
}

std::unique_ptr<TrackingComponent> TrackingComponentBuilder::Build() const {
    auto component = std::make_unique<TrackingComponent>(host);
    const tracking::Logger logger(loggingConfig);
    component->tracker = CreateTracker(logger);
    component->StampReachability();
    component->trackerPolicyGroup = CreateAutoEventPolicy(*component);
    component->Initialize(CreateInitializer(*component, logger));
    return component;
}

std::string TrackingComponentBuilder::GenerateAnonymousId(const TrackingHost& host) {
    return AnonymousId(host.deviceUniqueIdentifier, host.anonymousIdKey);
}

LogEventLevel TrackingComponentBuilder::DetermineLoggerLevel(const tracking::Logger& logger) {
    for (const LogEventLevel level : EnumValues<LogEventLevel>()) {
        if (logger.IsEnabled(level)) return level;
    }
    return LogEventLevel::Error;
}

std::unique_ptr<tracking::Tracker> TrackingComponentBuilder::CreateTracker(const tracking::Logger& logger) const {
    tracking::Options options;
    options.loggerConfig = {.minimumLevel = DetermineLoggerLevel(logger),
                            .sinks = {{[logger](const tracking::LogEvent& event) { logger.Write(event); }}}};
    options.storageOptions.SetStorageFolderPath(host.dataFolder);
    options.storageOptions.cryptoKey = cryptoKey;
    return std::make_unique<tracking::Tracker>(clientId, options, host.clock);
}

std::unique_ptr<tracking::PolicyGroup> TrackingComponentBuilder::CreateAutoEventPolicy(
    TrackingComponent& component) const {
    return tracking::PolicyConfig(&component.Tracker())
        .DefaultPolicyConfig(component.store, host.clock, host.device, component.adIdentifiers)
        .CreatePolicyGroup();
}

std::unique_ptr<OnlineEnvironmentInitializer> TrackingComponentBuilder::CreateInitializer(
    TrackingComponent& component, const tracking::Logger& logger) const {
    auto initializer = std::make_unique<OnlineEnvironmentInitializer>(clientId);
    initializer->anonymousId = anonymousId;
    initializer->SetLogger(logger);
    if (!host.environmentEndpoint.empty()) {
        initializer->environmentConfigProvider =
            std::make_shared<DefaultEnvironmentConfigProvider>(host.environmentEndpoint, component.store);
    }
    return initializer;
}

}  // namespace ossmark::online
