/*
 * Writes log messages to stderr and passes them to registered listeners. One console, created on
 * first use, holds the logger, the listeners and the mutex that guards a message's whole delivery.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace ossmark {
namespace {

struct Console {
    Console() { logger.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    std::mutex mutex;
    // This sink does no locking of its own and relies on `mutex`.
    spdlog::logger logger{"ossmark", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const LogListener::Callback*> listeners;
};

Console& TheConsole() {
    static Console console;
    return console;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    // The array must follow the order of LogLevel's values.
    return levels[static_cast<int>(level)];
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    Console& console = TheConsole();
    const std::scoped_lock lock(console.mutex);
    console.logger.log(ToSpdlog(level), message);
    // Listeners run under the lock, so they must not log or create or destroy a LogListener. The
    // console's level does not filter what they get.
    for (const LogListener::Callback* listener : console.listeners) (*listener)(level, message);
}

void SetConsoleLogLevel(LogLevel level) {
    TheConsole().logger.set_level(ToSpdlog(level));
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheConsole().mutex);
    // Waits for a message in delivery, so the callback is not running once it is removed.
    std::erase(TheConsole().listeners, &callback);
}

}  // namespace ossmark
