/*
 * Gives each gender answer a fixed number and lists the names for OSSMARK_ENUM.
 */
#pragma once

#include "base/Enum.h"

namespace ossmark::tracking {

enum class UserGender { Male = 212301, Female = 212302, NotShared = 214607, Other = 327974 };
// A new enumerator has to be added here as well.
OSSMARK_ENUM(UserGender, Male, Female, NotShared, Other)

}  // namespace ossmark::tracking
