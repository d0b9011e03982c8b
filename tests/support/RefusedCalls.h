#pragma once

#include <functional>
#include <initializer_list>

namespace ossmark {

/// Runs `action` on a thread of its own, on which the system calls named fail with `error` for the descriptors that
/// are opened from then on. What the process's other threads call goes on as usual.
void WithCallsRefused(std::initializer_list<long> calls, int error, const std::function<void()>& action);

/// Runs `action` on a thread of its own, on which no file that is opened from then on can grow, as on a full disk.
void WithTheDiskFull(const std::function<void()>& action);

}  // namespace ossmark
