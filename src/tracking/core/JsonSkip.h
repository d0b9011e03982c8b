#pragma once

#include <iosfwd>

namespace ossmark::tracking {

/// Reads past one JSON object or array and nothing beyond it, whatever ReadJson would make of its values: in time of
/// its length, and keeping none of them. An InvalidDataException where the bytes end before it does, or hold what no
/// JSON text holds.
void SkipJson(std::streambuf& input);

}  // namespace ossmark::tracking
