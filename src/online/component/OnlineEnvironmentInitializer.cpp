#include "online/component/OnlineEnvironmentInitializer.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "base/Retry.h"
#include "online/component/TrackingComponent.h"
#include "online/environment/KvidApi.h"
#include "tracking/core/OnlineConfiguration.h"
#include "tracking/pipeline/Tracker.h"
#include "tracking/policy/TrackerExtensions.h"

namespace ossmark::online {
namespace {

std::optional<TimeSpan> WaitBeforeAttempt(int retry) {
    return std::chrono::seconds(10 * std::min(retry, 12));
}

std::string WaitText(TimeSpan wait) {
    const int seconds = static_cast<int>(ToSeconds(wait));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

constexpr DeviceTypes DeviceTypeOf(tracking::PlatformID platform) {
    using enum tracking::PlatformID;
    switch (platform) {
        case macOS: return DeviceTypes::Mac;
        case iOS: return DeviceTypes::Ios;
        case Android:
        case Linux: return DeviceTypes::Android;
        case W10: return DeviceTypes::W10;
        case tvOS: return DeviceTypes::Tvos;
        case NX: return DeviceTypes::Nx;
        default: return DeviceTypes::Win32;
    }
}

}  // namespace

void OnlineEnvironmentInitializer::SetLogger(const tracking::Logger& parent) {
    logger = parent.SubLogger("Quorvix.Tracking.Pipeline.Standard.OnlineEnvironmentInitializer");
}

void OnlineEnvironmentInitializer::SetComponent(TrackingComponent& owner) {
    isInitialized = false;
    component = &owner;
    component->SetKvid(component->store.Get(gameCache).GetAs<std::string>("kvid"));
    if (!environmentConfigProvider) {
        LogInfo("No environmentEndpoint is set: events are stored, and nothing leaves this machine");
    }
}

void OnlineEnvironmentInitializer::Resume() {
    if (isInitialized || IsRunning() || !environmentConfigProvider) return;
    logger.Debug("Perform tracking component online initialization...");
    initializationTask = std::jthread(
        [this, cachedKvid = component->Kvid()](const Cancellation& cancellation) { Run(cachedKvid, cancellation); });
}

void OnlineEnvironmentInitializer::Suspend() {
    initializationTask = {};
}

void OnlineEnvironmentInitializer::Run(const std::string& cachedKvid, const Cancellation& cancellation) {
    const RetryPolicy policy{
        .handles = [](const auto& e) { return RetryPolicy::Is<ApiException>(e) || RetryPolicy::Is<HttpError>(e); },
        .schedule = WaitBeforeAttempt,
        .onRetry =
            [this](const std::exception& failure, TimeSpan wait) {
                logger.Information(failure,
                                   "Initialize tracking online environment failed - retry after " + WaitText(wait));
            }};
    try {
        policy.Run(component->host.clock, cancellation, [&] { InitializeOnlineAsync(cachedKvid, cancellation); });
    } catch (const std::exception& failure) {
        if (!cancellation.stop_requested()) LogEnded(failure);
    }
}

void OnlineEnvironmentInitializer::InitializeOnlineAsync(const std::string& cachedKvid,
                                                         const Cancellation& cancellation) {
    logger.Debug("Initialize tracking online environment...");
    if (!environmentConfig) {
        logger.Debug("Query online environment configuration...");
        environmentConfig.emplace(environmentConfigProvider->GetConfigAsync(clientId, cancellation));
    }
    component->host.mainThread.Post([this, cancellation, kvid = RegisterGlobalDeviceId(cachedKvid, cancellation)] {
        // This object's end cancels the run too.
        if (!cancellation.stop_requested()) Finish(kvid);
    });
}

std::string OnlineEnvironmentInitializer::RegisterGlobalDeviceId(const std::string& cachedKvid,
                                                                 const Cancellation& cancellation) const {
    logger.Debug("Register KVID (cached={})...", cachedKvid.empty() ? "<none>" : cachedKvid);
    const AssignGlobalIdRequest request = DescribeDevice(cachedKvid);
    const KvidApi api(environmentConfig->CreateConfiguration(ServiceType::Kvid));
    logger.Verbose("Send assign KVID request: {}", request.ToString());
    const RetryPolicy policy{.handles = RetryPolicy::Is<ApiException>,
                             .schedule = RetryPolicy::Waits(retryWaitTimeouts),
                             .onRetry = [this](const std::exception& failure, TimeSpan wait) {
                                 logger.Information(failure,
                                                    "Assign KVID request failed! retry after " + WaitText(wait));
                             }};
    try {
        return policy.Run(component->host.clock, cancellation,
                          [&] { return api.AssignGlobalIdAsync(request, cancellation); });
    } catch (const ApiException& failure) {
        if (cachedKvid.empty()) throw;
        logger.Warning(failure, fmt::format("Assign KVID request failed! Use cached KVID (value={})", cachedKvid));
        return cachedKvid;
    }
}

AssignGlobalIdRequest OnlineEnvironmentInitializer::DescribeDevice(const std::string& cachedKvid) const {
    const TrackingHost& host = component->host;
    std::string application = host.applicationIdentifier;
    std::erase_if(application, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; });
    logger.Verbose("Format application identifier (value={})", application);

    AssignGlobalIdRequest request{.source = application + "_" + host.applicationVersion,
                                  .deviceType = DeviceTypeOf(tracking::currentPlatform),
                                  .deviceVersion = host.device.GetOsVersion(),
                                  .clientId = clientId};
    const tracking::Identifiers& ids = component->identifiers;
    (ids.VendorType() == tracking::VendorIdentifierType::IDFV ? request.idfv : request.hdidfv) = ids.Vendor();
    if (ids.IsAdvertisingIdentifierValid()) {
        const bool isIdfa = ids.AdvertisingType() == tracking::AdvertisingIdentifierType::IDFA;
        (isIdfa ? request.idfa : request.gaid) = ids.Advertising();
    }
    if (!cachedKvid.empty()) request.globalDeviceId = cachedKvid;
    return request;
}

void OnlineEnvironmentInitializer::Finish(const std::string& kvid) {
    try {
        component->SetKvid(kvid);
        logger.Debug("Cache KVID (value={})...", kvid);
        Remember(component->store.Get(gameCache), "kvid", kvid);
        InitializeTrackingOnline();
    } catch (const std::exception& failure) {
        LogEnded(failure);
    }
}

void OnlineEnvironmentInitializer::InitializeTrackingOnline() {
    logger.Debug("Initialize tracking online environment...");
    tracking::OnlineConfiguration configuration(environmentConfig->GetServiceUri(ServiceType::ZrsV2));
    configuration.WithDataCenter(environmentConfig->datacenter).WithPlatform().WithKVID(component->Kvid());
    tracking::WithVendorIdentifier(configuration, component->identifiers);
    const auto [name, value] = component->AdvertisingField();
    configuration.WithMutablePayloadField(name, value);
    if (!anonymousId.empty()) configuration.WithAnonymous(anonymousId);
    component->Tracker().InitializeOnline(configuration.CreateOnlineEnvironment());
    isInitialized = true;
}

void OnlineEnvironmentInitializer::LogEnded(const std::exception& failure) const {
    logger.Warning(failure, "Initialize tracking online environment failed - stopped until the next resume");
}

}  // namespace ossmark::online
