#include "tracking/core/storage/SlotViews.h"

#include "base/Quitting.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {

std::optional<StandardEvent> EventsCollector::Next() {
    while (!isExhausted) {
        try {
            if (std::optional<StandardEvent> event = reader.Read()) return event;
            isExhausted = true;
        } catch (const IOException& failure) {
            isExhausted = reader.IsBroken();
            context.logger.SubLogger("EventsCollector")
                .Warning(failure, isExhausted ? "Input slot is broken" : "Event of input slot is dropped");
            context.notifier.ReportIOError(ErrorCode::StorageSlotIsBroken, failure);
        }
    }
    return std::nullopt;
}

EventsSelectionView::EventsSelectionView(const TrackingContext& context, std::unique_ptr<BufferedSlotAdapter> lent)
    : context(context), slot(std::move(lent)) {
    logger.Verbose("Create events selection view for slot (slot={}, size={}", slot->Name(), slot->Length());
}

EventsSelectionView::~EventsSelectionView() {
    logger.Verbose("Dispose events selection view instance");
    if (!collector || !collector->IsBroken()) return;
    try {
        CutOffDamage();
    } catch (const QuitEndedWait& ended) {
        // An end may not throw: the damage waits for the next run, which reports it again.
        logger.Information("Damage is left in the slot, as the application quits: {}", ended.what());
    }
}

std::optional<StandardEvent> EventsSelectionView::NextEvent() {
    if (!collector && slot->IsValid() && !hasFailedToOpen) OpenCollector();
    return collector ? collector->Next() : std::nullopt;
}

void EventsSelectionView::PurgeOnlyCollected() {
    logger.Debug("Purge collected events/blocks from a slot (slot={})", slot->Name());
    if (!collector) return logger.Debug("Nothing were collected - skip purge (slot={})", slot->Name());
    const bool isExhausted = collector->IsExhausted();
    const uint64_t position = collector->Position();
    collector.reset();
    if (isExhausted) return slot->Delete();

    logger.Debug("Truncate processed data (slot={})", slot->Name());
    try {
        slot->Truncate(position);
    } catch (const IOException& failure) {
        logger.Error(failure, "IO error occured");
    }
}

void EventsSelectionView::PurgeAll() {
    if (hasFailedToOpen) return;
    logger.Debug("Purge entire buffered slot (name={})", slot->Name());
    collector.reset();
    slot->Delete();
}

void EventsSelectionView::OpenCollector() {
    try {
        collector.emplace(context, slot->InnerSlot());
    } catch (const IOException& failure) {
        logger.Error(failure, "Slot can't be openned (slot=" + slot->Name() + ")");
        hasFailedToOpen = true;
    }
}

/// The events before the damage wait for the next upload, which then has no damage to report again.
void EventsSelectionView::CutOffDamage() {
    const uint64_t readable = collector->Position();
    collector.reset();
    if (readable == 0 || !slot->InnerSlot().Exists()) return slot->Delete();
    try {
        slot->InnerSlot().OpenRaw(AccessMode::Writing).SetLength(readable);
    } catch (const IOException& failure) {
        logger.Error(failure, "IO error occured");
    }
}

BufferOnDemandActiveSlotView::BufferOnDemandActiveSlotView(const TrackingContext& context, StorageSlotFarm& farm)
    : context(context), farm(farm) {
    logger.Verbose("Create buffer-on-demand events selection view for active slot (name={})", farm.ActiveSlot().Name());
}

int64_t BufferOnDemandActiveSlotView::RawSize() const {
    return innerView ? innerView->RawSize() : static_cast<int64_t>(farm.ActiveSlot().Length());
}

std::optional<StandardEvent> BufferOnDemandActiveSlotView::NextEvent() {
    if (!innerView) innerView = BufferActiveSlot();
    return innerView->NextEvent();
}

void BufferOnDemandActiveSlotView::PurgeOnlyCollected() {
    if (innerView) innerView->PurgeOnlyCollected();
}

void BufferOnDemandActiveSlotView::PurgeAll() {
    if (innerView) innerView->PurgeAll();
}

std::unique_ptr<IEventsSelection> BufferOnDemandActiveSlotView::BufferActiveSlot() {
    logger.Debug("Try to buffer active slot on-demand...");
    if (farm.BufferActiveSlot()) {
        logger.Debug("Active alot was buffer on respose to events selection access request");
        if (auto slot = farm.PeekBufferedSlot()) return std::make_unique<EventsSelectionView>(context, std::move(slot));
    }
    return std::make_unique<EmptyEventsSelection>();
}

}  // namespace ossmark::tracking
