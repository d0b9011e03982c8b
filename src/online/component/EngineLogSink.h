#pragma once

#include "tracking/core/LogFormat.h"

namespace ossmark::online {

/// Writes the tracking library's log to the console log.
class EngineLogSink {
public:
    explicit EngineLogSink(tracking::OutputTemplate formatter) : formatter(std::move(formatter)) {}

    void Emit(const tracking::LogEvent& event) const;

private:
    tracking::OutputTemplate formatter;
};

/// The configuration with an EngineLogSink added.
tracking::LoggerConfiguration EngineConsoleSinkExtension(tracking::LoggerConfiguration configuration,
                                                         std::string_view outputTemplate,
                                                         tracking::LogEventLevel minimumLevel);

}  // namespace ossmark::online
