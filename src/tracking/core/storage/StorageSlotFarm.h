#pragma once

#include <memory>

#include "tracking/core/storage/PersistentStorage.h"
#include "tracking/core/storage/SlotAdapters.h"

namespace ossmark::tracking {

/// The slots of one storage: the active one, and the closed ones that wait for an upload. Safe on any thread.
class StorageSlotFarm {
public:
    StorageSlotFarm(const TrackingContext& context, const StorageDescriptor& descriptor);
    ~StorageSlotFarm();

    [[nodiscard]] StorageDescriptor Descriptor() const;
    [[nodiscard]] ActiveSlotAdapter& ActiveSlot() { return activeSlot; }
    [[nodiscard]] const ActiveSlotAdapter& ActiveSlot() const { return activeSlot; }
    [[nodiscard]] const SlotCollection& BufferedSlots() const { return bufferedSlots; }

    /// Empty files do not count.
    [[nodiscard]] bool HasBufferedSlots() const;

    /// Bytes in all slots, lent ones too.
    [[nodiscard]] uint64_t TotalSize() const;

    /// Lends the oldest slot that is not lent; null when there is none.
    [[nodiscard]] std::unique_ptr<BufferedSlotAdapter> PeekBufferedSlot();

    /// Closes the active slot and starts a new one. False when it is empty, or when that fails.
    bool BufferActiveSlot();
    void EraseAll();

private:
    [[nodiscard]] ActiveSlotAdapter RestoreActiveSlot(const std::string& name) const;
    void DropIfUnreadable(const StorageSlot& slot) const;

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("StorageSlotFarm");
    ActiveSlotAdapter activeSlot;
    SlotCollection bufferedSlots;
};

}  // namespace ossmark::tracking
