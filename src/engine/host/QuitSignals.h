#pragma once

#include <array>
#include <csignal>

namespace ossmark {

/// While it lives, SIGHUP, SIGINT and SIGTERM ask the application to quit, so that it quits as closing the window
/// does and writes its save, where left to themselves they would end it at once: a closed terminal sends the first.
/// A signal that the process was started to ignore, as `nohup` ignores SIGHUP and a shell's background job SIGINT,
/// stays ignored. From the first one on, an open that a lease holds up fails rather than waits, on any thread, so
/// that the quit is heard within a second.
class QuitSignals {
public:
    static constexpr std::array heard{SIGHUP, SIGINT, SIGTERM};

    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    /// Whether one has come since the last call.
    [[nodiscard]] bool Take();

private:
    std::array<struct sigaction, heard.size()> previous{};
};

}  // namespace ossmark
