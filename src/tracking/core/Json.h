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

/// Throws the InvalidDataException that ReadJson raises for the text of `value` when it lies in `enclosing` arrays and
/// objects, and one for a map whose keys the text makes equal, where it replaces what is no UTF-8.
void CheckReadable(const Value& value, size_t enclosing = 0);

/// The same for a map that is no value, such as an event's data, without a copy of it.
void CheckReadable(const ValueMap& map, size_t enclosing = 0);

/// The same for a map that shares its text with `valuesAround` other values. No less than the length of the map's
/// text, from the sizes of its texts alone.
size_t CheckReadable(const ValueMap& map, size_t enclosing, size_t valuesAround);

/// The length of the map's text: exact, but for pairs whose keys share a text, where it is the most that the text can
/// take.
size_t JsonLength(const ValueMap& map);

/// Whether the reader gets `text` back as it is, which it does with well-formed UTF-8: the writer puts U+FFFD in place
/// of what is not.
bool IsWrittenAsItIs(std::string_view text);

/// Of `text` as a JSON text, quotes included.
size_t JsonLength(std::string_view text);
size_t JsonLength(int64_t number);

/// No less than JsonLength of a text of this size: each byte may be written as six.
constexpr size_t MostJsonLength(std::string_view text) {
    return 2 + 6 * text.size();
}

/// No less than the length of any number's text.
constexpr size_t mostNumberJsonLength = 24;

}  // namespace ossmark::tracking
