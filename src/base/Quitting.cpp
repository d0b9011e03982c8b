#include "base/Quitting.h"

#include <atomic>

namespace ossmark {
namespace {

std::atomic<bool> begun = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

}  // namespace

void Quitting::Begin() noexcept {
    begun = true;
}

bool Quitting::HasBegun() noexcept {
    return begun;
}

void Quitting::StartRun() noexcept {
    begun = false;
}

}  // namespace ossmark
