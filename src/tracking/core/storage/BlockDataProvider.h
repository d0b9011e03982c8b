#pragma once

#include "tracking/core/storage/StorageSlotFarm.h"

namespace ossmark::tracking {

/// Selects the ten oldest buffered slots, and the active one when there are fewer.
class BlockDataProvider final : public IEventsProvider {
public:
    BlockDataProvider(const TrackingContext& context, StorageSlotFarm& slotFarm)
        : context(context), slotFarm(slotFarm) {}

    [[nodiscard]] int64_t TotalSize() const override { return static_cast<int64_t>(slotFarm.TotalSize()); }
    [[nodiscard]] std::unique_ptr<IEventsSelection> QueryEvents() override;

private:
    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("BlockDataProvider");
    StorageSlotFarm& slotFarm;
};

}  // namespace ossmark::tracking
