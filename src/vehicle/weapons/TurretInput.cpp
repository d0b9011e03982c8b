/*
 * Turns input events into state that turrets read each frame: where the stick points, whether it
 * is deflected, and when fire was last pressed.
 */
#include "vehicle/weapons/TurretInput.h"

#include "foundation/profile/Preferences.h"

namespace ossmark {

void TurretInput::Aim(const InputContext& context) {
    aimDirection = context.value;
    isInput = context.phase != InputPhase::Canceled && SqrLength(aimDirection) > 0;
}

void TurretInput::Shoot(const InputContext& context) {
    // Any phase but Started clears the flag, while inputStart keeps the time of the last press.
    isAutoFire = context.phase == InputPhase::Started;
    if (isAutoFire) inputStart = GetTime().now;
}

bool TurretInput::IsAutoFire() const {
    const ControlScheme scheme = preferences->CurrentScheme();
    // Combined fires by itself only while the flag is set, Manual never does, and any other scheme
    // always does.
    return scheme == ControlScheme::Combined ? isAutoFire : scheme != ControlScheme::Manual;
}

}  // namespace ossmark
