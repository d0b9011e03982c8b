#include "tracking/pipeline/PrioritizedDataProvider.h"

#include <algorithm>

#include "base/Quitting.h"
#include "tracking/core/Exceptions.h"
#include "tracking/pipeline/EventBatcher.h"

namespace ossmark::tracking {

int64_t PrioritizedDataProvider::TotalSize() const {
    int64_t size = 0;
    for (const auto& [category, storage] : storages) size += storage->GetBatchProvider()->TotalSize();
    return size;
}

std::unique_ptr<IEventsSelection> PrioritizedDataProvider::QueryEvents() {
    using enum StorageCategory;
    logger.Information("Query events for upload...");
    CompositeEventsSelectionView::Views views;
    for (const StorageCategory category : {Prioritized, Batchable, Normal}) views.push_back(CreateView(category));

    std::unique_ptr<IEventsSelection> selection =
        std::make_unique<CompositeEventsSelectionView>(context, std::move(views));
    if (selection->RawSize() <= 0) selection = std::make_unique<EmptyEventsSelection>();
    logger.Debug("Events selection view constructed (size={})", selection->RawSize());
    return selection;
}

std::unique_ptr<IEventsSelection> PrioritizedDataProvider::CreateView(StorageCategory category) const {
    IPersistentStorage& storage = *storages.at(category);
    if (category == StorageCategory::Batchable) return std::make_unique<BatchableEventsSelectionView>(context, storage);
    return storage.GetBatchProvider()->QueryEvents();
}

BatchableEventsSelectionView::BatchableEventsSelectionView(const TrackingContext& context, IPersistentStorage& storage)
    : logger(context.logger.SubLogger("BatchableEventsSelectionView")),
      storage(storage),
      processedSelection(storage.GetBatchProvider()->QueryEvents()) {
    try {
        std::vector<StandardEvent> events;
        while (std::optional<StandardEvent> event = processedSelection->NextEvent())
            events.push_back(*std::move(event));
        batchedEvents = EventBatcher::Batch(std::move(events), logger);
    } catch (const IOException& failure) {
        logger.Error(failure, "Can't read events from selection");
        isFinalized = true;
    }
}

BatchableEventsSelectionView::~BatchableEventsSelectionView() {
    logger.Verbose("Dispose batchable events selection view");
    if (isFinalized) return;
    logger.Debug("Try to flush entire batched data back to the storage");
    try {
        StoreBack();
    } catch (const QuitEndedWait& ended) {
        // An end may not throw: a quit stops the store here, as any failure of it does.
        logger.Information("Storing batched events stops, as the application quits: {}", ended.what());
    }
}

std::optional<StandardEvent> BatchableEventsSelectionView::NextEvent() {
    if (numEventsCollected == batchedEvents.size()) return std::nullopt;
    return batchedEvents[numEventsCollected++];
}

void BatchableEventsSelectionView::PurgeOnlyCollected() {
    if (isFinalized) return;
    logger.Debug("Purge collected batchable events");
    numEventsSettled = std::max(numEventsSettled, numEventsCollected);
    StoreBack();
}

void BatchableEventsSelectionView::PurgeAll() {
    if (isFinalized) return;
    logger.Debug("Purge all processed selection slots");
    processedSelection->PurgeAll();
    isFinalized = true;
}

void BatchableEventsSelectionView::StoreBack() {
    logger.Debug("store unprocessed batched events into new slot");
    try {
        for (; numEventsSettled < batchedEvents.size(); ++numEventsSettled)
            storage.Store(batchedEvents[numEventsSettled]);
        PurgeAll();
    } catch (const InvalidDataException& failure) {
        logger.Warning(failure, "Unexpected: invalid data error while storing batched events into new slot");
    } catch (const std::exception& failure) {
        logger.Error(failure, "Storing batched events failed");
    }
}

}  // namespace ossmark::tracking
