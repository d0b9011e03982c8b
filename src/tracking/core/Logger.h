#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "tracking/core/Value.h"

namespace ossmark::tracking {

enum class LogEventLevel { Verbose, Debug, Information, Warning, Error, Fatal };
OSSMARK_ENUM(LogEventLevel, Verbose, Debug, Information, Warning, Error, Fatal)

struct LogEvent {
    LocalDateTime timestamp;
    LogEventLevel level = LogEventLevel::Information;
    std::string message;
    const std::exception* exception = nullptr;  ///< Lives as long as the call that logs it.
    ValueMap properties;                        ///< "SourceContext", and what enrichers add.
};

/// Enrichers and sinks are called on whichever thread logs.
struct LoggerConfiguration {
    struct Sink {
        std::function<void(const LogEvent&)> emit;
        LogEventLevel minimumLevel = LogEventLevel::Verbose;
    };

    LogEventLevel minimumLevel = LogEventLevel::Information;
    std::vector<std::function<void(LogEvent&)>> enrichers;
    std::vector<Sink> sinks;
};

/// Safe on any thread. A message is formatted only when its level is enabled.
class Logger {
public:
    /// Writes to the process-wide log.
    Logger();
    explicit Logger(LoggerConfiguration configuration);

    /// A logger whose events carry `name`, as a rule a class name, as their "SourceContext".
    [[nodiscard]] Logger SubLogger(std::string name) const;

    [[nodiscard]] bool IsEnabled(LogEventLevel level) const { return level >= configuration->minimumLevel; }

    /// Takes an event as it is, so that one logger can be the sink of another.
    void Write(LogEvent event) const;

    template <class... Args>
    void Verbose(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogEventLevel::Verbose, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogEventLevel::Debug, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Information(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogEventLevel::Information, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogEventLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogEventLevel::Error, format, fmt::make_format_args(args...));
    }

    void Information(const std::exception& failure, std::string_view message) const;
    void Warning(const std::exception& failure, std::string_view message) const;
    void Error(const std::exception& failure, std::string_view message) const;
    void Fatal(const std::exception& failure, std::string_view message) const;

private:
    void Format(LogEventLevel level, fmt::string_view format, fmt::format_args args) const;
    void Write(LogEventLevel level, std::string_view message, const std::exception* failure) const;

    std::shared_ptr<const LoggerConfiguration> configuration;
    std::string sourceContext;
};

}  // namespace ossmark::tracking
