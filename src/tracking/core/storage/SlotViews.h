#pragma once

#include <memory>
#include <optional>

#include "tracking/core/storage/StorageSlotFarm.h"

namespace ossmark::tracking {

/// Yields a slot's events up to its end or its first damage, which it reports, as it reports each event that it skips.
class EventsCollector {
public:
    EventsCollector(const TrackingContext& context, const StorageSlot& slot)
        : context(context), reader(slot, context.storageContext) {}

    [[nodiscard]] std::optional<StandardEvent> Next();

    /// Nothing more can be read.
    [[nodiscard]] bool IsExhausted() const { return isExhausted; }
    [[nodiscard]] bool IsBroken() const { return reader.IsBroken(); }
    [[nodiscard]] uint64_t Position() const { return reader.Position(); }

private:
    const TrackingContext& context;
    EventReader reader;
    bool isExhausted = false;
};

/// One lent slot. If it cannot be opened it yields nothing, and no purge touches it.
class EventsSelectionView final : public IEventsSelection {
public:
    EventsSelectionView(const TrackingContext& context, std::unique_ptr<BufferedSlotAdapter> slot);
    ~EventsSelectionView() override;

    [[nodiscard]] int64_t RawSize() const override { return slot->Length(); }
    [[nodiscard]] std::optional<StandardEvent> NextEvent() override;
    void PurgeOnlyCollected() override;
    void PurgeAll() override;

private:
    void OpenCollector();
    void CutOffDamage();

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("EventsSelectionView");
    const std::unique_ptr<BufferedSlotAdapter> slot;
    std::optional<EventsCollector> collector;
    bool hasFailedToOpen = false;
};

/// The active slot, which is buffered only when its events are asked for, so that no reader touches an open file.
class BufferOnDemandActiveSlotView final : public IEventsSelection {
public:
    BufferOnDemandActiveSlotView(const TrackingContext& context, StorageSlotFarm& farm);

    [[nodiscard]] int64_t RawSize() const override;
    [[nodiscard]] std::optional<StandardEvent> NextEvent() override;
    void PurgeOnlyCollected() override;
    void PurgeAll() override;

private:
    [[nodiscard]] std::unique_ptr<IEventsSelection> BufferActiveSlot();

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("BufferOnDemandActiveSlotView");
    StorageSlotFarm& farm;
    std::unique_ptr<IEventsSelection> innerView;
};

}  // namespace ossmark::tracking
