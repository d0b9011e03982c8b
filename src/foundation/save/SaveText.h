#pragma once

#include <string_view>

#include "foundation/save/ISaveable.h"

namespace ossmark {

/// Objects and arrays nested in a readable text, its own outermost one counted. A deeper text counts as damaged.
inline constexpr int maxSaveDepth = 64;

/// Throws std::runtime_error when the text is no JSON that can be read, or nests deeper than a save may: no later step
/// then has to walk a deep value.
[[nodiscard]] SaveObject ParseSaveText(std::string_view text);

}  // namespace ossmark
