#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "base/Files.h"

namespace ossmark {

/// A child process that holds a write lease on a file, as a file server does, and gives it up a while after the
/// kernel asks it to, or never: then the kernel breaks it after `lease-break-time`, or the holder's end does.
class LeaseHolder {
public:
    LeaseHolder(const Path& file, std::optional<std::chrono::milliseconds> givesUpAfter);
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;
    ~LeaseHolder();

    /// Whether an open waits for the holder to give the lease up.
    [[nodiscard]] bool HoldsUpAnOpen() const;
    /// Until one does, or a few seconds have passed, so that a test whose open never comes fails rather than hangs.
    bool AwaitHeldUpOpen() const;

private:
    [[noreturn]] static void Hold(const Path& file, int ready, std::optional<std::chrono::milliseconds> givesUpAfter);

    pid_t child;
};

}  // namespace ossmark
