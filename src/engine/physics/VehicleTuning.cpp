/*
 * Registers each tuning value with its Type under the member's own name. A field added to the
 * struct needs an entry here as well; `hopUpSpeeds` is a single entry that covers all three
 * speeds.
 */
#include "engine/physics/VehicleTuning.h"

#include "engine/content/Type.h"

namespace ossmark {

void VehicleTuning::Describe(Type<VehicleTuning>& type) {
    type.Field("uprightSpring", &VehicleTuning::uprightSpring)
        .Field("uprightDamper", &VehicleTuning::uprightDamper)
        .Field("overturned", &VehicleTuning::overturned)
        .Field("footingSpacing", &VehicleTuning::footingSpacing)
        .Field("strandedSpeed", &VehicleTuning::strandedSpeed)
        .Field("secondsBeforeHop", &VehicleTuning::secondsBeforeHop)
        .Field("hopSeconds", &VehicleTuning::hopSeconds)
        .Field("hopUpSpeeds", &VehicleTuning::hopUpSpeeds)
        .Field("hopBackSpeed", &VehicleTuning::hopBackSpeed);
}

}  // namespace ossmark
