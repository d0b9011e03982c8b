#pragma once

#include <vector>

#include "tracking/pipeline/CategorizedPersistentStorage.h"

namespace ossmark::tracking {

/// Selects the prioritized events, then the merged batchable ones, then the normal ones.
class PrioritizedDataProvider final : public IEventsProvider {
public:
    PrioritizedDataProvider(const TrackingContext& context, const CategoryStorages& storages)
        : context(context), storages(storages) {}

    [[nodiscard]] int64_t TotalSize() const override;
    [[nodiscard]] std::unique_ptr<IEventsSelection> QueryEvents() override;

private:
    [[nodiscard]] std::unique_ptr<IEventsSelection> CreateView(StorageCategory category) const;

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("PrioritizedDataProvider");
    const CategoryStorages& storages;
};

/// The batchable storage's events, merged. Those that are not delivered go back into the storage in merged form. When
/// reading the storage fails, the view is empty and purges nothing.
class BatchableEventsSelectionView final : public IEventsSelection {
public:
    BatchableEventsSelectionView(const TrackingContext& context, IPersistentStorage& storage);
    ~BatchableEventsSelectionView() override;

    [[nodiscard]] int64_t RawSize() const override { return processedSelection->RawSize(); }
    [[nodiscard]] std::optional<StandardEvent> NextEvent() override;
    void PurgeOnlyCollected() override;
    void PurgeAll() override;

private:
    /// Stores the merged events that are neither delivered nor stored yet, then purges the slots that were read. After
    /// a failure the slots stay, and a later call goes on where this one stopped.
    void StoreBack();

    const Logger logger;
    IPersistentStorage& storage;
    const std::unique_ptr<IEventsSelection> processedSelection;
    std::vector<StandardEvent> batchedEvents;
    size_t numEventsCollected = 0;
    size_t numEventsSettled = 0;  ///< From the start: delivered or stored back.
    bool isFinalized = false;
};

}  // namespace ossmark::tracking
