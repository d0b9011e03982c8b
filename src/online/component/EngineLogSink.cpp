#include "online/component/EngineLogSink.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::online {

using tracking::LogEventLevel;

void EngineLogSink::Emit(const tracking::LogEvent& event) const {
    const LogLevel level = event.level >= LogEventLevel::Error     ? LogLevel::Error
                           : event.level == LogEventLevel::Warning ? LogLevel::Warning
                                                                   : LogLevel::Info;
    Log(level, Trim(formatter.Format(event)));
    if (level == LogLevel::Error && event.exception) {
        LogError("{}: {}", tracking::ShortClassName(*event.exception), event.exception->what());
    }
}

tracking::LoggerConfiguration EngineConsoleSinkExtension(tracking::LoggerConfiguration configuration,
                                                         std::string_view outputTemplate, LogEventLevel minimumLevel) {
    const EngineLogSink sink{tracking::OutputTemplate(outputTemplate)};
    configuration.sinks.push_back({[sink](const tracking::LogEvent& event) { sink.Emit(event); }, minimumLevel});
    return configuration;
}

}  // namespace ossmark::online
