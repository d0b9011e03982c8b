/*
 * Counts heap requests by defining malloc, calloc and realloc over glibc's own, which do the work
 * through their __libc_ names.
 */
#include "playtest/AllocationCount.h"

#include <cstddef>

namespace {

// One count per thread, so counting needs neither lock nor atomic.
thread_local uint64_t allocations = 0;

}  // namespace

uint64_t ossmark::AllocationCount() {
    return allocations;
}

#ifndef __SANITIZE_ADDRESS__
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) noexcept {
    // Counts even when the block can grow in place.
    ++allocations;
    return __libc_realloc(memory, size);
}
}
#endif
