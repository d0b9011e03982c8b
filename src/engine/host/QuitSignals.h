#pragma once

#include <csignal>

namespace ossmark {

/// While it lives, SIGINT and SIGTERM ask the application to quit, so that it quits as closing the window does and
/// writes its save, where left to themselves they would end it at once. A signal that the process was started to
/// ignore, as a shell's background job ignores SIGINT, stays ignored.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    /// Whether one has come since the last call.
    [[nodiscard]] bool Take();

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

}  // namespace ossmark
