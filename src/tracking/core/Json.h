#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "tracking/core/Value.h"

namespace ossmark::tracking {

/// Compact UTF-8, keys in their order. A whole double keeps its ".0".
std::string ToJson(const Value& value);

/// Reads one value and leaves what follows it. Whole numbers come back as signed 64-bit values and all others as
/// doubles. An InvalidDataException for a damaged text.
Value ReadJson(std::streambuf& input);
Value ParseJson(std::string_view text);

}  // namespace ossmark::tracking
