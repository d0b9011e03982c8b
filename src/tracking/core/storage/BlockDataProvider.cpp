#include "tracking/core/storage/BlockDataProvider.h"

#include "tracking/core/storage/SlotViews.h"

namespace ossmark::tracking {

std::unique_ptr<IEventsSelection> BlockDataProvider::QueryEvents() {
    constexpr size_t maxViews = 10;
    logger.Information("Query events for upload...");
    CompositeEventsSelectionView::Views views;
    while (views.size() < maxViews) {
        std::unique_ptr<BufferedSlotAdapter> slot = slotFarm.PeekBufferedSlot();
        if (!slot) break;
        views.push_back(std::make_unique<EventsSelectionView>(context, std::move(slot)));
    }
    if (views.size() < maxViews) views.push_back(std::make_unique<BufferOnDemandActiveSlotView>(context, slotFarm));

    auto selection = std::make_unique<CompositeEventsSelectionView>(context, std::move(views));
    logger.Debug("Events selection view constructed (size={})", selection->RawSize());
    return selection;
}

}  // namespace ossmark::tracking
