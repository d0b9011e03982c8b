/*
 * Carries log events from the typed calls to the sinks. The calls for levels check the threshold
 * and build an event, which the public Write passes through the enrichers and then to the sinks.
 * Loggers made by SubLogger share one immutable configuration and differ only in their source
 * context.
 */
#include "tracking/core/Logger.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "tracking/core/LogFormat.h"

namespace ossmark::tracking {
namespace {

// Folds six levels into three: Verbose, Debug and Information become Info, and Error and Fatal
// both become Error.
LogLevel ToConsoleLevel(LogEventLevel level) {
    if (level <= LogEventLevel::Information) return LogLevel::Info;
    return level == LogEventLevel::Warning ? LogLevel::Warning : LogLevel::Error;
}

void WriteToConsole(const LogEvent& event) {
    const OutputTemplate line("[Tracking.{SourceContext}] {Message}{NewLine}{CompactException}");
    // Without a failure the text can end in the bare line break of the template, which Trim
    // removes.
    Log(ToConsoleLevel(event.level), Trim(line.Format(event)));
}

}  // namespace

Logger::Logger()
    : Logger({.enrichers = {CompactExceptionEnricher(OutputLimit::NoOutput)}, .sinks = {{WriteToConsole}}}) {}

Logger::Logger(LoggerConfiguration configuration)
    : configuration(std::make_shared<const LoggerConfiguration>(std::move(configuration))) {}

Logger Logger::SubLogger(std::string name) const {
    Logger derived = *this;
    derived.sourceContext = std::move(name);
    return derived;
}

void Logger::Write(LogEvent event) const {
    if (!IsEnabled(event.level)) return;
    // Enrichers run before the first sink, in their order, and change only this call's copy of the
    // event, so the sinks all see the same properties.
    for (const auto& enrich : configuration->enrichers) enrich(event);
    for (const LoggerConfiguration::Sink& sink : configuration->sinks) {
        // A sink can only narrow the logger's own threshold: with Information on the logger and
        // Warning on the sink, an Information event stops here.
        if (event.level >= sink.minimumLevel) sink.emit(event);
    }
}

// The message is taken as finished text, so braces in it are not read as placeholders.
void Logger::Information(const std::exception& failure, std::string_view message) const {
    Write(LogEventLevel::Information, message, &failure);
}

void Logger::Warning(const std::exception& failure, std::string_view message) const {
    Write(LogEventLevel::Warning, message, &failure);
}

void Logger::Error(const std::exception& failure, std::string_view message) const {
    Write(LogEventLevel::Error, message, &failure);
}

void Logger::Fatal(const std::exception& failure, std::string_view message) const {
    Write(LogEventLevel::Fatal, message, &failure);
}

void Logger::Format(LogEventLevel level, fmt::string_view format, fmt::format_args args) const {
    // Checked here to spare the formatting; Write checks again, because events also reach it by
    // other ways.
    if (IsEnabled(level)) Write(level, fmt::vformat(format, args), nullptr);
}

void Logger::Write(LogEventLevel level, std::string_view message, const std::exception* failure) const {
    Write({SystemClock().LocalNow(), level, std::string(message), failure, {{"SourceContext", sourceContext}}});
}

}  // namespace ossmark::tracking
