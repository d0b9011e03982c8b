/*
 * Keeps lines in one list per level under a mutex; taking a level empties that list and leaves the
 * others.
 */
#include "support/LogCapture.h"

#include <utility>

namespace ossmark {

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock lock(mutex);
    return std::exchange(lines[static_cast<int>(level)], {});
}

void LogCapture::Keep(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines[static_cast<int>(level)].emplace_back(line);
}

}  // namespace ossmark
