/*
 * Names the causes of damage, which travel with each hit and end up as the receiver's deathReason.
 */
#pragma once

#include "base/Enum.h"

namespace ossmark {

enum class DamageType {
    NONE,
    BUMP,
    BULLET,
    ROCKET,
    SPREAD_ROCKET,
    CLAW,
    EXPLOSION,
    BULLETSPECIAL,
    ENEMYRUSH,
    ENEMYJUMP,
    // Starts a burn, whose own hits are FIRE.
    FIRE_BULLET,
    FIRE,
    SPECIAL_BUMP,
};
OSSMARK_ENUM(DamageType, NONE, BUMP, BULLET, ROCKET, SPREAD_ROCKET, CLAW, EXPLOSION, BULLETSPECIAL, ENEMYRUSH,
             ENEMYJUMP, FIRE_BULLET, FIRE, SPECIAL_BUMP)

}  // namespace ossmark
