#pragma once

#include "base/Enum.h"

namespace ossmark {

/// The key of the level settings' table of enemy templates.
enum class EnemyType { Range, Melee, Big, MeleeWithHeal, MeleeWithBlink, Turret, Dummy, Boss };
OSSMARK_ENUM(EnemyType, Range, Melee, Big, MeleeWithHeal, MeleeWithBlink, Turret, Dummy, Boss)

}  // namespace ossmark
