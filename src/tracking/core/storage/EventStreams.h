#pragma once

#include <memory>
#include <optional>

#include "tracking/core/TrackerFormatter.h"
#include "tracking/core/storage/StorageSlot.h"

namespace ossmark::tracking {

/// Appends events to a slot, each from the start of a block.
class EventWriter {
public:
    EventWriter(const StorageSlot& slot, const StorageContext& context)
        : baseStream(slot.Open(AccessMode::Writing)), formatter(context.formatter) {}

    void Write(const StandardEvent& event) { baseStream->Write(formatter->Serialize(event)); }
    [[nodiscard]] uint64_t Length() const { return baseStream->Length(); }

private:
    std::unique_ptr<Stream> baseStream;
    std::shared_ptr<const TrackerFormatter> formatter;
};

/// A slot rotates long before this, so that a longer one is damaged. It bounds the time that a slot takes to read.
constexpr uint64_t maxSlotLength = 8 << 20;

/// A slot rotates once it is longer than half of maxSlotLength. An event of up to this many bytes still fits behind
/// that half, with the headers of its blocks and a cipher's padding.
constexpr uint64_t maxEventLength = maxSlotLength / 2 - (64 << 10);

class EventReader {
public:
    EventReader(const StorageSlot& slot, const StorageContext& context)
        : baseStream(slot.Open(AccessMode::Reading)), formatter(context.formatter) {}

    /// Nothing at the end. Damage is an IOException, and leaves the reader broken; so is a slot longer than
    /// maxSlotLength. An event whose blocks are whole but which the formatter refuses is an IOException that leaves the
    /// reader at the next event.
    [[nodiscard]] std::optional<StandardEvent> Read();

    [[nodiscard]] bool IsBroken() const { return isBroken; }

    /// Where the last event that was read or skipped ends: always a block boundary.
    [[nodiscard]] uint64_t Position() const { return position; }

    /// Where the last record ends that was read or skipped to the end of its own bytes. Beyond it lie at most bytes
    /// that were skipped to the end of their write, as where they end could not be found.
    [[nodiscard]] uint64_t WholeLength() const { return wholeLength; }

private:
    void SkipRefused();

    std::unique_ptr<Stream> baseStream;
    std::shared_ptr<const TrackerFormatter> formatter;
    uint64_t position = 0;
    uint64_t wholeLength = 0;
    bool isBroken = false;
};

}  // namespace ossmark::tracking
