#pragma once

#include <algorithm>
#include <cstdint>

namespace ossmark {

/// The nearest value that an int holds.
constexpr int SaturatedInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace ossmark
