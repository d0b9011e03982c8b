#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ossmark {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line to the console log. Safe on any thread.
void Log(LogLevel level, std::string_view message);

/// Lines below this level stay off the console; listeners hear them all the same. Info at first.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line while it lives, one at a time, on the thread that wrote it. It must not log itself.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback;
};

}  // namespace ossmark
