#include "tracking/core/storage/PersistentFileStorage.h"

#include <utility>

#include "tracking/core/storage/BlockDataProvider.h"

namespace ossmark::tracking {

PersistentFileStorage::PersistentFileStorage(const TrackingContext& context, const StorageOptions& options,
                                             const StorageDescriptor& descriptor)
    : context(context), slotSizeLimit(options.slotSizeLimit), farm(context, descriptor) {
    logger.Debug("Create persistent file storage instance");
    logger.Verbose("Descriptor: {}", descriptor.ToValue().ToText());
}

void PersistentFileStorage::Store(const StandardEvent& event) {
    ActiveSlotAdapter& slot = farm.ActiveSlot();
    const auto lock = slot.Lock();
    if (slotSizeLimit > 0 && std::cmp_greater(slot.Length(), slotSizeLimit)) {
        logger.Information("Storage slot has exeeded size limit (size={})", slot.Length());
        if (!farm.BufferActiveSlot()) logger.Error("Active slot buffering failed");
    }
    slot.Store(event);
}

std::unique_ptr<IEventsProvider> PersistentFileStorage::GetBatchProvider() {
    return std::make_unique<BlockDataProvider>(context, farm);
}

void PersistentFileStorage::PurgeEntireStorage() {
    logger.Information("Purge entire events storage");
    farm.EraseAll();
}

}  // namespace ossmark::tracking
