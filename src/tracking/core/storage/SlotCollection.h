#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "tracking/core/storage/StorageSlot.h"

namespace ossmark::tracking {

/// The buffered slots of a storage, oldest first, each lent to one reader at a time. Safe on any thread.
class SlotCollection {
public:
    using Slot = std::shared_ptr<StorageSlot>;

    /// Appends a new slot, or takes back one that was lent.
    void Add(const Slot& slot);

    /// Lends the first slot that is not lent; null when there is none.
    [[nodiscard]] Slot Peek();

    bool Remove(const Slot& slot);
    void Clear();

    [[nodiscard]] bool Contains(const Slot& slot) const { return std::ranges::count(Slots(), slot) != 0; }
    [[nodiscard]] size_t Count() const { return Slots().size(); }

    /// Lent ones too.
    [[nodiscard]] std::vector<Slot> Slots() const;

private:
    struct Item {
        Slot slot;
        bool isQueryable = true;
    };

    mutable std::mutex mutex;
    std::vector<Item> items;
};

}  // namespace ossmark::tracking
