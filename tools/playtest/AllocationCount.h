#pragma once

#include <cstdint>

namespace ossmark {

/// How often this thread has asked the heap for memory, through new or through a library's malloc. Always 0 under a
/// sanitizer, which has its own heap.
uint64_t AllocationCount();

}  // namespace ossmark
