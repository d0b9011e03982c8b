#pragma once

#include <chrono>
#include <string>
#include <utility>

namespace ossmark {

/// Whether the application quits: one state for the whole process and all its threads. A quit signal and the end of
/// a World begin the quit, and only the start of a new run ends it. Every wait of the application asks it at least
/// once a `checkPeriod`, so that a quit is heard within a second.
class Quitting {
public:
    static constexpr std::chrono::milliseconds checkPeriod{10};

    /// A signal handler may call it.
    static void Begin() noexcept;
    [[nodiscard]] static bool HasBegun() noexcept;
    /// How long ago the quit began; zero until it does. A signal handler may call it.
    [[nodiscard]] static std::chrono::nanoseconds SinceBegun() noexcept;

    /// Where a process runs the application more than once, as tests do: the next run does not quit yet.
    static void StartRun() noexcept;
};

/// A wait that a quit ended. It is no failure, and derives from no standard exception, so that no handler of a
/// failure takes it for one: it goes through them all to where the work that waited ends. What it left unread is
/// neither damaged nor missing, and nothing is written in its place.
class QuitEndedWait {
public:
    explicit QuitEndedWait(std::string message) : message(std::move(message)) {}

    /// Names what was waited for.
    [[nodiscard]] const char* what() const noexcept { return message.c_str(); }

private:
    std::string message;
};

}  // namespace ossmark
