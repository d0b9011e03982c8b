#pragma once

#include <string_view>

#include "foundation/save/ISaveable.h"

namespace ossmark {

/// Objects and arrays nested in a readable text, its own outermost one counted. A deeper text counts as damaged.
inline constexpr int maxSaveDepth = 64;
/// The bytes of a readable text. A save of the whole career is some 10 KB.
inline constexpr uint64_t maxSaveSize = 1 << 20;

/// Throws std::runtime_error when the text is no JSON, or nests deeper than a save may: no later step then has to
/// walk a deep value.
[[nodiscard]] SaveObject ParseSaveText(std::string_view text);

}  // namespace ossmark
