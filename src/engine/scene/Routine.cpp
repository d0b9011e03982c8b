#include "engine/scene/Routine.h"

#include <memory_resource>

namespace ossmark {
namespace {

/// Cool-downs start a routine for every attack, so frames are reused. Sanitizers see more with the plain heap.
std::pmr::memory_resource& Frames() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();
#else
    static std::pmr::unsynchronized_pool_resource frames;
    return frames;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    return Frames().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    Frames().deallocate(frame, size);
}

}  // namespace ossmark
