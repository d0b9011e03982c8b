#pragma once

#include "engine/scene/Component.h"
#include "online/telemetry/Sdks.h"
#include "tracking/core/Logger.h"
#include "tracking/core/UserEvent.h"

namespace ossmark {

class OnlineParameters;
struct BuildSettings;

namespace online {
class TrackingComponent;
}

namespace tracking {
class Identifiers;
}

/// The game's single door to event tracking.
class TrackingManager final : public Component {
public:
    static void Describe(Type<TrackingManager>& type);

    /// Tracking starts here and not in OnCreate, as the services that are created earlier may push events in theirs.
    void Construct(BuildSettings& settings, OnlineParameters& parameters);

    void PushEvent(const tracking::UserEvent& event);

    /// False when the data folder could not be written at the start. Pushed events then go no further.
    [[nodiscard]] bool IsTracking() const { return trackingComponent != nullptr; }

    /// These three only while it is tracking.
    [[nodiscard]] const tracking::Identifiers& Identifiers() const;
    [[nodiscard]] const std::string& Kvid() const;
    [[nodiscard]] Event<const std::string&>& KvidRefreshed() const;

    /// Nothing below Information is logged, whatever this says.
    tracking::LogEventLevel logLevel = tracking::LogEventLevel::Debug;

    /// Every event that is pushed, even while tracking is banned.
    Event<const tracking::UserEvent&> eventPushed;

    AttributionSdk attribution;

private:
    void InitializeTracker(SceneObject& object, const BuildSettings& settings, const OnlineParameters& parameters);
    void InitializeAttribution();

    online::TrackingComponent* trackingComponent = nullptr;  ///< Owned by a child object.
};

}  // namespace ossmark
