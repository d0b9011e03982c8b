#pragma once

#include <cstdint>

namespace ossmark {

/// The most bytes that a test reads of a file: a frame of the virtual display is the largest, some 4 MB.
inline constexpr uint64_t testFileLimit = 64 << 20;

}  // namespace ossmark
