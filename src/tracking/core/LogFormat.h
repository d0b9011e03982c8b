#pragma once

#include <string>
#include <string_view>

#include "tracking/core/Logger.h"

namespace ossmark::tracking {

constexpr std::string_view defaultOutputTemplate =
    "{Timestamp: HH:mm:ss.fff} [Tracking.{SourceContext}] ({Level:u3}): {Message}{NewLine}{CompactException}";

/// Turns log events into text. The holes are {Timestamp:pattern}, {Level}, {Level:u3}, {Message}, {NewLine},
/// {Exception} and the names of properties.
class OutputTemplate {
public:
    explicit OutputTemplate(std::string_view text) : text(text) {}

    [[nodiscard]] std::string Format(const LogEvent& event) const;

private:
    std::string text;
};

/// A count of stack trace lines; any positive number serves.
enum class OutputLimit { NoOutput = 0, Unlimited = 2147483647 };

/// Sets the property "CompactException": a line for the failure and each of its causes, then the stack trace.
class CompactExceptionEnricher {
public:
    explicit CompactExceptionEnricher(OutputLimit limitStackTraceLines) : limitStackTraceLines(limitStackTraceLines) {}

    void operator()(LogEvent& event) const;

private:
    OutputLimit limitStackTraceLines;
};

}  // namespace ossmark::tracking
