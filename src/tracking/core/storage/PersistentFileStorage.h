#pragma once

#include "tracking/core/storage/StorageSlotFarm.h"

namespace ossmark::tracking {

/// Events in slot files. The active slot is rotated at the first write after it has passed the size limit, which is
/// never more than half of maxSlotLength.
class PersistentFileStorage final : public IPersistentStorage {
public:
    PersistentFileStorage(const TrackingContext& context, const StorageOptions& options,
                          const StorageDescriptor& descriptor);

    [[nodiscard]] bool IsEmpty() const override { return farm.ActiveSlot().IsEmpty() && !farm.HasBufferedSlots(); }
    [[nodiscard]] Value Descriptor() const override { return farm.Descriptor().ToValue(); }
    void Store(const StandardEvent& event) override;
    [[nodiscard]] std::unique_ptr<IEventsProvider> GetBatchProvider() override;
    void PurgeEntireStorage() override;

private:
    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("PersistentFileStorage");
    const uint64_t rotationLength;
    StorageSlotFarm farm;
};

class DefaultStorageFactory final : public IStorageFactory {
public:
    [[nodiscard]] std::unique_ptr<IPersistentStorage> CreateStorage(
        const TrackingContext& context, const StorageOptions& options,
        const StorageDescriptor& descriptor) const override {
        return std::make_unique<PersistentFileStorage>(context, options, descriptor);
    }
};

}  // namespace ossmark::tracking
