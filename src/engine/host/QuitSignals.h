#pragma once

#include <array>
#include <csignal>

namespace ossmark {

/// While it lives, SIGHUP, SIGINT and SIGTERM begin the application's quit (Quitting), so that it quits as closing the
/// window does and writes its save, where left to themselves they would end it at once: a closed terminal sends the
/// first. Every wait of the application's own hears the quit within a second. A wait inside a library may not: the
/// next of these signals ends the process as it would have without this object. A signal that the process was started
/// to ignore, as `nohup` ignores SIGHUP and a shell's background job SIGINT, stays ignored.
class QuitSignals {
public:
    static constexpr std::array heard{SIGHUP, SIGINT, SIGTERM};

    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::array<struct sigaction, heard.size()> previous{};
};

}  // namespace ossmark
