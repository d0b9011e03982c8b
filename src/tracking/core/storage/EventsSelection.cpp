#include "tracking/core/storage/EventsSelection.h"

namespace ossmark::tracking {

int64_t CompositeEventsSelectionView::RawSize() const {
    int64_t size = 0;
    for (const auto& view : views) size += view->RawSize();
    return size;
}

std::optional<StandardEvent> CompositeEventsSelectionView::NextEvent() {
    for (; current < views.size(); ++current) {
        if (std::optional<StandardEvent> event = views[current]->NextEvent()) return event;
    }
    return std::nullopt;
}

void CompositeEventsSelectionView::PurgeOnlyCollected() {
    PurgeEach(&IEventsSelection::PurgeOnlyCollected, "Purge collected events failed");
}

void CompositeEventsSelectionView::PurgeAll() {
    PurgeEach(&IEventsSelection::PurgeAll, "Purge entire slot failed");
}

void CompositeEventsSelectionView::PurgeEach(void (IEventsSelection::*purge)(), std::string_view failureMessage) {
    for (const auto& view : views) {
        try {
            (*view.*purge)();
        } catch (const std::exception& failure) {
            logger.Error(failure, failureMessage);
        }
    }
}

}  // namespace ossmark::tracking
