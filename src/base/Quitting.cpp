#include "base/Quitting.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace ossmark {
namespace {

/// On the monotonic clock, in nanoseconds; zero until the quit begins.
std::atomic<int64_t> begunAt = 0;
static_assert(std::atomic<int64_t>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

// clock_gettime, unlike the standard clocks, is one that a signal handler may call.
int64_t Now() noexcept {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::max<int64_t>(int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec, 1);
}

}  // namespace

void Quitting::Begin() noexcept {
    int64_t notBegun = 0;
    begunAt.compare_exchange_strong(notBegun, Now());
}

bool Quitting::HasBegun() noexcept {
    return begunAt != 0;
}

std::chrono::nanoseconds Quitting::SinceBegun() noexcept {
    const int64_t begun = begunAt;
    return std::chrono::nanoseconds(begun == 0 ? 0 : Now() - begun);
}

void Quitting::StartRun() noexcept {
    begunAt = 0;
}

}  // namespace ossmark
