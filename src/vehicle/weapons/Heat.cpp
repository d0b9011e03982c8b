/*
 * Registers the gauge's two rates and its Shoot operation by name; the current heat is not
 * registered.
 */
#include "vehicle/weapons/Heat.h"

#include "engine/content/Type.h"

namespace ossmark {

void Heat::Describe(Type<Heat>& type) {
    type.Field("coolPerSecond", &Heat::coolPerSecond)
        .Field("heatPerShoot", &Heat::heatPerShoot)
        .Operation("Shoot", &Heat::Shoot);
}

}  // namespace ossmark
