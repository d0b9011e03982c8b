#include "online/telemetry/TrackingManager.h"

#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "foundation/BuildSettings.h"
#include "online/component/EngineLogSink.h"
#include "online/component/TrackingComponentBuilder.h"
#include "online/telemetry/OnlineParameters.h"
#include "tracking/core/Exceptions.h"
#include "tracking/device/DesktopDevicePlugin.h"
#include "tracking/pipeline/Tracker.h"

namespace ossmark {
namespace {

constexpr auto applicationIdentifier = "org.ossmark.game";
constexpr auto outputTemplate = "[Tracking.{SourceContext}] ({Level:u3}): {Message}{NewLine}{Exception}";

/// Gives the tracking component, which knows no engine, its place among the objects.
class TrackingComponentHolder final : public Component {
public:
    void OnFrame(float) override { held->OnFrame(); }

    void OnApplicationPause(bool paused) override {
        try {
            held->OnApplicationPause(paused);
        } catch (const tracking::IOException& failure) {
            LogError("Tracking stays suspended, as its storage cannot be opened: {}", failure.what());
        }
    }

    tracking::DesktopDevicePlugin device;
    std::unique_ptr<online::TrackingComponent> held;
};

}  // namespace

void TrackingManager::Describe(Type<TrackingManager>& type) {
    type.Field("logLevel", &TrackingManager::logLevel);
}

void TrackingManager::Construct(BuildSettings& settings, OnlineParameters& parameters) {
    SceneObject& object = GetObject().AddChild("Quorvix.Tracking.Pipeline.Standard.TrackingComponent");
    try {
        InitializeTracker(object, settings, parameters);
    } catch (const tracking::IOException& failure) {
        object.SetActive(false);
        return LogError("Nothing is tracked in this run, as the storage cannot be opened: {}", failure.what());
    }
    InitializeAttribution();
}

void TrackingManager::PushEvent(const tracking::UserEvent& event) {
    if (IsTracking()) {
        trackingComponent->StampReachability();
        trackingComponent->Tracker().PushEvent(event);
    }
    eventPushed.Raise(event);
}

const tracking::Identifiers& TrackingManager::Identifiers() const {
    return trackingComponent->identifiers;
}

const std::string& TrackingManager::Kvid() const {
    return trackingComponent->Kvid();
}

Event<const std::string&>& TrackingManager::KvidRefreshed() const {
    return trackingComponent->onKvidRefreshed;
}

void TrackingManager::InitializeTracker(SceneObject& object, const BuildSettings& settings,
                                        const OnlineParameters& parameters) {
    LogInfo("[TrackingManager] Initialize Tracking");
    auto& holder = object.AddComponent<TrackingComponentHolder>();
    const online::TrackingHost host{.clock = GetWorld().GetHost().GetClock(),
                                    .mainThread = GetWorld().Get<MainThread>(),
                                    .device = holder.device,
                                    .dataFolder = GetWorld().GetHost().DataFolder(),
                                    .deviceUniqueIdentifier = parameters.DeviceUniqueIdentifier(),
                                    .applicationIdentifier = applicationIdentifier,
                                    .applicationVersion = parameters.Version(),
                                    .environmentEndpoint = settings.environmentEndpoint,
                                    .anonymousIdKey = settings.anonymousIdKey};
    holder.held = online::TrackingComponentBuilder(parameters.ClientId(), host)
                      .WithAnonymous(parameters.AnonymousCredential())
                      .WithEncryption(settings.storageKeySeed)
                      .WithLoggerConfig(online::EngineConsoleSinkExtension({}, outputTemplate, logLevel))
                      .Build();
    trackingComponent = holder.held.get();

    trackingComponent->adIdentifiers.RequestAuthorization(
        [](const tracking::AdIdentifierStatus& status) { LogInfo("AdIdentifier: {}", status.identifier); });
    LogInfo("[TrackingManager] HDIDFV/IDFV = {} ; IDFA/GAID = {}", Identifiers().Vendor(), Identifiers().Advertising());
}

void TrackingManager::InitializeAttribution() {
    attribution.SetCustomUserId(Kvid().empty() ? Identifiers().Vendor() : Kvid());
    Listen(KvidRefreshed(), [this, lastKnown = Kvid()](const std::string& kvid) mutable {
        if (std::exchange(lastKnown, kvid) != kvid) attribution.SetCustomUserId(kvid);
    });
    attribution.Initialize();
}

}  // namespace ossmark
