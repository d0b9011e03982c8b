#include "online/telemetry/TelemetryTypes.h"

#include "engine/content/TypeRegistry.h"
#include "online/telemetry/FacebookManager.h"
#include "online/telemetry/TrackingManager.h"

namespace ossmark {

void AddTelemetryTypes(TypeRegistry& types) {
    types.Add<FacebookManager, TrackingManager>();
}

}  // namespace ossmark
