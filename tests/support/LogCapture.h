#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace ossmark {

/// Collects the console log while it lives.
class LogCapture {
public:
    /// The lines of exactly this level since they were last taken.
    std::vector<std::string> Take(LogLevel level);

private:
    void Keep(LogLevel level, std::string_view line);

    std::mutex mutex;
    std::vector<std::string> lines[4];
    LogListener listener{[this](LogLevel level, std::string_view line) { Keep(level, line); }};
};

}  // namespace ossmark
