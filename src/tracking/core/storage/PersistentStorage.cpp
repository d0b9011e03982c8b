#include "tracking/core/storage/PersistentStorage.h"

#include "tracking/core/Exceptions.h"
#include "tracking/core/storage/StorageSlot.h"

namespace ossmark::tracking {
namespace {

/// Slots are written and deleted by these names, so none may lead out of the folder or to another file in it.
std::string ToSlotName(const Value& stored) {
    const auto& name = stored.Get<std::string>();
    const bool isPlain = name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
    if (!isPlain || !name.ends_with(StorageSlot::extension)) throw InvalidDataException("Slot name is invalid");
    return name;
}

}  // namespace

StorageDescriptor StorageDescriptor::FromValue(const Value& stored) {
    const auto& members = stored.Get<ValueMap>();
    StorageDescriptor descriptor;
    if (const Value& name = members["Active"]; !name.ToText().empty()) descriptor.active = ToSlotName(name);
    if (const Value& names = members["Buffered"]; !names.IsEmpty()) {
        for (const Value& name : names.Get<ValueList>()) descriptor.buffered.push_back(ToSlotName(name));
    }
    return descriptor;
}

Value StorageDescriptor::ToValue() const {
    return ValueMap{{"Active", active}, {"Buffered", ValueList(buffered.begin(), buffered.end())}};
}

}  // namespace ossmark::tracking
