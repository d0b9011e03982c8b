#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/save/ISaveable.h"

namespace ossmark {

// The bounds of a readable save, far above what a whole career writes (5 KB, its widest object 9 members). A text
// beyond any of them counts as damaged. Together they keep the reading linear: ordered_json finds each member by a
// linear search, so a text filled with objects at the member bound costs its size times that bound.

/// Objects and arrays nested in a readable text, its own outermost one counted.
inline constexpr int maxSaveDepth = 64;
/// The bytes of a readable text: the save's file is read within it, and no larger one is written.
inline constexpr uint64_t maxSaveSize = 1 << 18;
/// Members of any one object in it.
inline constexpr int maxSaveMembers = 256;

/// Throws std::runtime_error when the text is larger, nests deeper or holds a wider object than a save may. Its writer
/// checks a text with it before it writes, and its reader before it parses, so that each holds the other's bounds.
void CheckSaveText(std::string_view text);

/// Throws std::runtime_error when the text is no JSON that can be read, or goes beyond a bound of CheckSaveText: no
/// later step then has to walk a deep or a wide value.
[[nodiscard]] SaveObject ParseSaveText(std::string_view text);

}  // namespace ossmark
