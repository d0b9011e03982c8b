#include "tracking/core/storage/SlotAdapters.h"

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

uint64_t EndOfLastWholeEvent(const StorageSlot& slot, const StorageContext& context) {
    EventReader reader(slot, context);
    while (!reader.IsBroken()) {
        try {
            if (!reader.Read()) break;
        } catch (const IOException&) {
            // A record that was skipped to its own end is whole, and left to the readers, which report it. One whose
            // end could not be found is the tear, unless a whole one follows it.
        }
    }
    return reader.WholeLength();
}

void CopyFrom(uint64_t offset, const StorageSlot& from, const StorageSlot& to) {
    FileStream target = to.OpenRaw(AccessMode::Writing);
    FileStream source = from.OpenRaw(AccessMode::Reading);
    source.Seek(offset);
    std::array<uint8_t, 2048> piece;
    while (const size_t count = source.Read(piece)) target.Write(ByteView(piece).first(count));
    target.Flush();
}

}  // namespace

ActiveSlotAdapter::ActiveSlotAdapter(const TrackingContext& context, const std::string& name)
    : context(context), innerSlot(name.empty() ? StorageSlot(context) : StorageSlot(name, context)) {
    logger.Verbose("Create new active slot from source slot (name={})", Name());
    writer.emplace(innerSlot, context.storageContext);
    if (writer->Length() == 0) wholeLength = 0;
}

ActiveSlotAdapter::~ActiveSlotAdapter() {
    logger.Verbose("Dispose active slot...");
}

uint64_t ActiveSlotAdapter::Length() const {
    const auto lock = Lock();
    return writer ? writer->Length() : innerSlot.Length();
}

void ActiveSlotAdapter::Store(const StandardEvent& event) {
    logger.Verbose("Store new event in active slot (slot={})", Name());
    const auto lock = Lock();
    if (!writer || writer->Length() != wholeLength) CutBackToLastWholeEvent();
    writer->Write(event);
    wholeLength = writer->Length();
}

/// A crash or a full disk may leave part of an event at the end, behind which nothing could be read.
void ActiveSlotAdapter::CutBackToLastWholeEvent() {
    writer.reset();
    if (!wholeLength) wholeLength = EndOfLastWholeEvent(innerSlot, context.storageContext);
    if (innerSlot.Length() > *wholeLength) {
        logger.Warning("Cut torn event off the active slot (slot={})", Name());
        innerSlot.OpenRaw(AccessMode::Writing).SetLength(*wholeLength);
    }
    writer.emplace(innerSlot, context.storageContext);
}

std::shared_ptr<StorageSlot> ActiveSlotAdapter::Snapshot() {
    logger.Debug("Take snapshot of the active slot (slot={})", Name());
    const auto other = std::make_shared<StorageSlot>(context);
    try {
        Swap(*other);
    } catch (...) {
        other->Delete();
        throw;
    }
    logger.Verbose("New active slot after snapshot taken (slot={})", Name());
    return other;
}

void ActiveSlotAdapter::Swap(StorageSlot& other) {
    logger.Debug("Swap active slot with other slot (active={}, other={})", Name(), other.Name());
    try {
        // All that can fail comes first, so that a failure leaves each slot with its own file.
        EventWriter otherWriter(other, context.storageContext);
        const bool isOtherEmpty = otherWriter.Length() == 0;
        const auto lock = Lock();
        innerSlot.Swap(other);
        writer = std::move(otherWriter);
        wholeLength = isOtherEmpty ? std::optional<uint64_t>(0) : std::nullopt;
    } catch (const std::exception& failure) {
        logger.Error(failure, "Unexpected error at active slot swap");
        throw;
    }
}

BufferedSlotAdapter::BufferedSlotAdapter(const TrackingContext& context, SlotCollection& owner,
                                         SlotCollection::Slot slot)
    : context(context), owner(owner), innerSlot(std::move(slot)) {
    logger.Verbose("Create buffered slot adapter instance (slot={})", Name());
    if (!innerSlot->Exists()) throw std::invalid_argument("Slot doesn't exist (name={Name})");
}

BufferedSlotAdapter::~BufferedSlotAdapter() {
    if (innerSlot) owner.Add(innerSlot);
}

const StorageSlot& BufferedSlotAdapter::InnerSlot() const {
    if (!innerSlot) throw InvalidOperationException("Bufferd slot is invalid (null)");
    return *innerSlot;
}

void BufferedSlotAdapter::Truncate(uint64_t numberOfBytes) {
    const StorageSlot& slot = InnerSlot();
    logger.Debug("Truncate buffered slot (slot={})", Name());
    if (numberOfBytes == 0) return logger.Debug("Skip truncate operation for buffered slot (slot={})", Name());
    if (numberOfBytes >= slot.Length()) {
        logger.Debug("Truncate (e.g. delete) entire buffered slot (slot={})", Name());
        return Delete();
    }

    StorageSlot temporary(context);
    try {
        CopyFrom(numberOfBytes, slot, temporary);
    } catch (...) {
        temporary.Delete();
        throw;
    }
    innerSlot->Swap(temporary);
    temporary.Delete();
}

void BufferedSlotAdapter::Delete() {
    if (!innerSlot) return;
    logger.Debug("Delete buffered slot (name={})", Name());
    owner.Remove(innerSlot);
    innerSlot->Delete();
    innerSlot.reset();
}

}  // namespace ossmark::tracking
