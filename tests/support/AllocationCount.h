#pragma once

#include <cstdint>

namespace ossmark {

/// How often this thread has asked the heap for memory, through new or through a library's malloc. A program has this
/// only when it links the library of this file, which counts by standing in for the heap's functions, or under a
/// sanitizer by a hook of its heap.
uint64_t AllocationCount();

}  // namespace ossmark
