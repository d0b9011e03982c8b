#include "tracking/core/storage/SlotCollection.h"

#include <algorithm>

namespace ossmark::tracking {

void SlotCollection::Add(const Slot& slot) {
    const std::scoped_lock lock(mutex);
    const auto item = std::ranges::find(items, slot, &Item::slot);
    if (item == items.end()) {
        items.push_back({slot});
    } else {
        item->isQueryable = true;
    }
}

SlotCollection::Slot SlotCollection::Peek() {
    const std::scoped_lock lock(mutex);
    const auto item = std::ranges::find_if(items, &Item::isQueryable);
    if (item == items.end()) return nullptr;
    item->isQueryable = false;
    return item->slot;
}

bool SlotCollection::Remove(const Slot& slot) {
    const std::scoped_lock lock(mutex);
    return std::erase_if(items, [&](const Item& item) { return item.slot == slot; }) != 0;
}

void SlotCollection::Clear() {
    const std::scoped_lock lock(mutex);
    items.clear();
}

std::vector<SlotCollection::Slot> SlotCollection::Slots() const {
    const std::scoped_lock lock(mutex);
    std::vector<Slot> slots;
    for (const Item& item : items) slots.push_back(item.slot);
    return slots;
}

}  // namespace ossmark::tracking
