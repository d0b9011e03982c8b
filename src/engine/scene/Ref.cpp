#include "engine/scene/Ref.h"

#include <fmt/core.h>

#include <deque>
#include <stdexcept>
#include <utility>

namespace ossmark {

Tracked::Tracked() {
    static std::deque<Slot> slots;
    slot = firstFree ? std::exchange(firstFree, firstFree->nextFree) : &slots.emplace_back();
    slot->owner = this;
}

Tracked::~Tracked() {
    ++slot->generation;
    slot->nextFree = std::exchange(firstFree, slot);
}

void AnyRef::Relink() {
    if (!*this || !slot->copy) return;
    // The copy has the same type, so whichever base is referred to lies at the same offset.
    const ptrdiff_t offset = static_cast<char*>(target) - reinterpret_cast<char*>(slot->owner);
    *this = AnyRef(reinterpret_cast<char*>(slot->copy) + offset, slot->copy);
}

void AnyRef::FailEmpty(std::string_view type) {
    throw std::logic_error(fmt::format("An empty reference to a {} was used", type));
}

}  // namespace ossmark
