#pragma once

#include <array>
#include <chrono>
#include <csignal>

namespace ossmark {

/// While it lives, SIGHUP, SIGINT and SIGTERM begin the application's quit (Quitting), so that it quits as closing the
/// window does and writes its save, where left to themselves they would end it at once. The signals that come with a
/// quit are that quit: a closed terminal sends two hang-ups within milliseconds, and an impatient user presses Ctrl+C
/// twice. Every wait of the application's own hears the quit within a second, and a quit writes its files in far less
/// than `stuckQuit`; a wait inside a library may not end. So a signal that comes once the quit has gone on for that
/// long ends the process as it would have without this object. A signal that the process was started to ignore, as
/// `nohup` ignores SIGHUP and a shell's background job SIGINT, stays ignored.
class QuitSignals {
public:
    static constexpr std::array heard{SIGHUP, SIGINT, SIGTERM};
    static constexpr std::chrono::seconds stuckQuit{5};

    /// `stuckAfter` is for tests, which cannot wait for `stuckQuit`.
    explicit QuitSignals(std::chrono::milliseconds stuckAfter = stuckQuit);
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::array<struct sigaction, heard.size()> previous{};
};

}  // namespace ossmark
