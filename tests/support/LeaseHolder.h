#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "base/Files.h"

namespace ossmark {

/// A child process that holds a lease on a file, as a file server does, and gives it up a while after the kernel asks
/// it to, or never: then the kernel breaks it after `lease-break-time`, or the holder's end does. A write lease holds
/// up every other open; a read lease, which others' reads allow, holds up an open to write.
class LeaseHolder {
public:
    enum class Kind { Write, Read };

    LeaseHolder(const Path& file, std::optional<std::chrono::milliseconds> givesUpAfter, Kind kind = Kind::Write);
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;
    ~LeaseHolder();

    /// Whether an open waits for the holder to give the lease up.
    [[nodiscard]] bool HoldsUpAnOpen() const;
    /// Until one does, or a few seconds have passed, so that a test whose open never comes fails rather than hangs.
    bool AwaitHeldUpOpen() const;

private:
    [[noreturn]] static void Hold(const Path& file, int ready, std::optional<std::chrono::milliseconds> givesUpAfter,
                                  Kind kind);

    pid_t child;
};

}  // namespace ossmark
