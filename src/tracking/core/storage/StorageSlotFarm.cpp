#include "tracking/core/storage/StorageSlotFarm.h"

#include <fmt/core.h>

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {

StorageSlotFarm::StorageSlotFarm(const TrackingContext& context, const StorageDescriptor& descriptor)
    : context(context), activeSlot(RestoreActiveSlot(descriptor.active)) {
    for (const std::string& name : descriptor.buffered) {
        logger.Verbose("Open and validate buffered slot (name={})", name);
        const auto slot = std::make_shared<StorageSlot>(name, context);
        DropIfUnreadable(*slot);
        if (!slot->Exists()) continue;
        if (slot->IsEmpty()) {
            slot->Delete();
        } else {
            bufferedSlots.Add(slot);
        }
    }
}

StorageSlotFarm::~StorageSlotFarm() {
    logger.Verbose("Dispose storage slot farm");
}

ActiveSlotAdapter StorageSlotFarm::RestoreActiveSlot(const std::string& name) const {
    logger.Verbose("Initialize storage slot farm");
    logger.Information("Restore slots from descriptor...");
    if (!name.empty()) {
        logger.Verbose("Open existsing slot or create new one if target slot doesn't exist (name={})", name);
        DropIfUnreadable(StorageSlot(name, context));
    }
    return {context, name};
}

/// A link at a slot's name may lead out of the folder, and a slot too long for a reader is damaged: either is dropped
/// unread, as a broken slot is.
void StorageSlotFarm::DropIfUnreadable(const StorageSlot& slot) const {
    std::string reason;
    try {
        if (slot.SetAsideIfNoFile()) {
            reason = "Slot is no regular file";
        } else if (slot.Length() > maxSlotLength) {
            reason = fmt::format("Slot holds more than {} bytes", maxSlotLength);
            slot.Delete();
        }
    } catch (const std::system_error& failure) {
        return logger.Error(failure, "Can't set aside what stands at slot (name=" + slot.Name() + ")");
    }
    if (reason.empty()) return;
    const IOException failure(reason);
    logger.Warning(failure, "Input slot is broken (name=" + slot.Name() + ")");
    context.notifier.ReportIOError(ErrorCode::StorageSlotIsBroken, failure);
}

StorageDescriptor StorageSlotFarm::Descriptor() const {
    const auto noRotation = activeSlot.Lock();
    StorageDescriptor descriptor{.active = activeSlot.Name()};
    for (const auto& slot : bufferedSlots.Slots()) descriptor.buffered.push_back(slot->Name());
    return descriptor;
}

bool StorageSlotFarm::HasBufferedSlots() const {
    return !std::ranges::all_of(bufferedSlots.Slots(), &StorageSlot::IsEmpty);
}

uint64_t StorageSlotFarm::TotalSize() const {
    uint64_t size = activeSlot.Length();
    for (const auto& slot : bufferedSlots.Slots()) size += slot->Length();
    return size;
}

std::unique_ptr<BufferedSlotAdapter> StorageSlotFarm::PeekBufferedSlot() {
    while (const SlotCollection::Slot slot = bufferedSlots.Peek()) {
        if (!slot->IsEmpty()) return std::make_unique<BufferedSlotAdapter>(context, bufferedSlots, slot);
        bufferedSlots.Remove(slot);
        slot->Delete();
    }
    return nullptr;
}

bool StorageSlotFarm::BufferActiveSlot() {
    logger.Information("Buffering active slot...");
    try {
        const auto lock = activeSlot.Lock();
        if (activeSlot.IsEmpty()) {
            logger.Information("Active slot is empty - skip buffering");
            return false;
        }
        bufferedSlots.Add(activeSlot.Snapshot());
    } catch (const IOException& failure) {
        logger.Fatal(failure, "Can't buffer active slot");
        return false;
    }
    logger.Information("Active slot buffered successfully");
    return true;
}

void StorageSlotFarm::EraseAll() {
    logger.Information("Dropping all buffered and erase active slot");
    const auto noRotation = activeSlot.Lock();
    BufferActiveSlot();
    for (const auto& slot : bufferedSlots.Slots()) slot->Delete();
    bufferedSlots.Clear();
}

}  // namespace ossmark::tracking
