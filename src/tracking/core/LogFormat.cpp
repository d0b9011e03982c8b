#include "tracking/core/LogFormat.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

using namespace std::chrono;

/// Adds a line for each failure to `chain`, outermost first, and their frames to `frames`, innermost first.
void Unwind(const std::exception& failure, std::string& chain, std::vector<std::string>& frames) {
    chain += fmt::format("{}{}: {}\n", chain.empty() ? "" : "\t---> ", FullClassName(failure), failure.what());
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        Unwind(cause, chain, frames);
    }
    const auto* traced = dynamic_cast<const TracedException*>(&failure);
    const std::string trace = traced ? traced->StackTrace() : "";
    std::vector<std::string_view> lines = Split(trace, '\n');
    if (lines.back().empty()) lines.pop_back();
    for (const std::string_view line : lines) frames.emplace_back(line.substr(0, line.find_last_not_of(" \t\r") + 1));
}

std::string ExceptionText(const std::exception* failure, OutputLimit limit) {
    if (!failure) return {};
    std::string text;
    std::vector<std::string> frames;
    Unwind(*failure, text, frames);
    if (limit == OutputLimit::NoOutput) return text;

    if (const auto shown = static_cast<size_t>(limit); frames.size() > shown) {
        frames.resize(shown);
        frames.emplace_back("...");
    }
    text += "Stack Trace:\n";
    for (const std::string& frame : frames) text += frame + '\n';
    return text;
}

std::string TimeText(LocalDateTime moment, std::string_view pattern) {
    const hh_mm_ss time(floor<milliseconds>(moment - floor<days>(moment)));
    const std::pair<std::string_view, int64_t> fields[] = {{"HH", time.hours().count()},
                                                           {"mm", time.minutes().count()},
                                                           {"ss", time.seconds().count()},
                                                           {"fff", time.subseconds().count()}};
    std::string text(pattern.empty() ? "HH:mm:ss" : pattern);
    for (const auto& [field, value] : fields) {
        const size_t at = text.find(field);
        if (at != std::string::npos) text.replace(at, field.size(), fmt::format("{:0{}}", value, field.size()));
    }
    return text;
}

std::string_view LevelText(LogEventLevel level, std::string_view format) {
    constexpr std::string_view abbreviations[] = {"VRB", "DBG", "INF", "WRN", "ERR", "FTL"};
    return format == "u3" ? abbreviations[static_cast<int>(level)] : EnumName(level);
}

std::string FillHole(std::string_view hole, const LogEvent& event) {
    const std::string_view name = hole.substr(0, hole.find(':'));
    const std::string_view format = hole.substr(std::min(name.size() + 1, hole.size()));
    if (name == "Timestamp") return TimeText(event.timestamp, format);
    if (name == "Level") return std::string(LevelText(event.level, format));
    if (name == "Message") return event.message;
    if (name == "NewLine") return "\n";
    if (name == "Exception") return ExceptionText(event.exception, OutputLimit::NoOutput);
    return event.properties[name].ToText();
}

}  // namespace

std::string OutputTemplate::Format(const LogEvent& event) const {
    std::string line;
    for (std::string_view rest = text;;) {
        const size_t open = rest.find('{');
        const size_t close = rest.find('}', open);
        if (close == std::string_view::npos) return line.append(rest);
        line.append(rest.substr(0, open)).append(FillHole(rest.substr(open + 1, close - open - 1), event));
        rest.remove_prefix(close + 1);
    }
}

void CompactExceptionEnricher::operator()(LogEvent& event) const {
    event.properties.Set("CompactException", ExceptionText(event.exception, limitStackTraceLines));
}

}  // namespace ossmark::tracking
