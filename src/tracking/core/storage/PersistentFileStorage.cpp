#include "tracking/core/storage/PersistentFileStorage.h"

#include <algorithm>

#include "tracking/core/storage/BlockDataProvider.h"

namespace ossmark::tracking {
namespace {

/// Without a limit of its own, or with a larger one, a slot rotates once it is longer than half of what a reader takes,
/// so that one more event of the longest that a push takes, maxEventLength, can still be read.
uint64_t RotationLength(int32_t slotSizeLimit) {
    constexpr uint64_t longest = maxSlotLength / 2;
    return slotSizeLimit > 0 ? std::min<uint64_t>(slotSizeLimit, longest) : longest;
}

}  // namespace

PersistentFileStorage::PersistentFileStorage(const TrackingContext& context, const StorageOptions& options,
                                             const StorageDescriptor& descriptor)
    : context(context), rotationLength(RotationLength(options.slotSizeLimit)), farm(context, descriptor) {
    logger.Debug("Create persistent file storage instance");
    logger.Verbose("Descriptor: {}", descriptor.ToValue().ToText());
}

void PersistentFileStorage::Store(const StandardEvent& event) {
    ActiveSlotAdapter& slot = farm.ActiveSlot();
    const auto lock = slot.Lock();
    if (slot.Length() > rotationLength) {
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
