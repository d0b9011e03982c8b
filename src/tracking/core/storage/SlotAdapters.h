#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "tracking/core/storage/EventStreams.h"
#include "tracking/core/storage/SlotCollection.h"

namespace ossmark::tracking {

/// The slot that new events go into, kept open. Safe on any thread.
class ActiveSlotAdapter {
public:
    /// An empty name starts a new slot.
    ActiveSlotAdapter(const TrackingContext& context, const std::string& name);
    ~ActiveSlotAdapter();

    /// Keeps other threads out across several calls.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex); }

    [[nodiscard]] std::string Name() const { return innerSlot.Name(); }
    [[nodiscard]] uint64_t Length() const;
    [[nodiscard]] bool IsEmpty() const { return Length() == 0; }

    void Store(const StandardEvent& event);

    /// Goes on in a new, empty file and returns the one that was active.
    [[nodiscard]] std::shared_ptr<StorageSlot> Snapshot();

    /// Goes on at the end of `other`'s file, and gives `other` the one that was active.
    void Swap(StorageSlot& other);

private:
    void CutBackToLastWholeEvent();

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("ActiveSlotAdapter");
    mutable std::recursive_mutex mutex;
    StorageSlot innerSlot;
    std::optional<EventWriter> writer;    ///< Empty only after a repair has failed.
    std::optional<uint64_t> wholeLength;  ///< Where the last whole event ends; unknown in a file of an earlier run.
};

/// A buffered slot that is lent to a reader. It goes back to its owner at the end, unless it was deleted.
class BufferedSlotAdapter {
public:
    BufferedSlotAdapter(const TrackingContext& context, SlotCollection& owner, SlotCollection::Slot slot);
    BufferedSlotAdapter(const BufferedSlotAdapter&) = delete;
    BufferedSlotAdapter& operator=(const BufferedSlotAdapter&) = delete;
    ~BufferedSlotAdapter();

    /// False once the slot was deleted.
    [[nodiscard]] bool IsValid() const { return innerSlot != nullptr; }
    [[nodiscard]] const StorageSlot& InnerSlot() const;
    [[nodiscard]] std::string Name() const { return IsValid() ? innerSlot->Name() : ""; }
    [[nodiscard]] int64_t Length() const { return IsValid() ? static_cast<int64_t>(innerSlot->Length()) : -1; }

    /// Drops that many bytes from the start of the file. A failure leaves the slot as it was.
    void Truncate(uint64_t numberOfBytes);
    void Delete();

private:
    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("BufferedSlotAdapter");
    SlotCollection& owner;
    SlotCollection::Slot innerSlot;
};

}  // namespace ossmark::tracking
