#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "foundation/save/ISaveable.h"

namespace ossmark {

/// The value when it is a whole number that an int holds: none for text, a fraction or a number out of range.
[[nodiscard]] std::optional<int> AsInt(const SaveObject& value);

/// The whole number under `key`, from `least` on. Anything else throws std::invalid_argument, which names the key.
[[nodiscard]] int IntAt(const SaveObject& object, std::string_view key, int least = std::numeric_limits<int>::min());

/// The number under `key` when a float holds it. Anything else throws std::invalid_argument, which names the key.
[[nodiscard]] float FloatAt(const SaveObject& object, std::string_view key);

}  // namespace ossmark
