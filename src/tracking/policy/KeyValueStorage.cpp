#include "tracking/policy/KeyValueStorage.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>

#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"
#include "tracking/core/Logger.h"

namespace ossmark::tracking {
namespace {

/// What is known of the device and the services takes some 2 KB.
constexpr uint64_t maxStorageSize = 1 << 20;

/// Each word is one byte of the name.
XXTEA::Key KeyOf(std::string_view name) {
    XXTEA::Key key{};
    std::ranges::copy(AsBytes(name.substr(0, key.size())), key.begin());
    return key;
}

void StartsAnew(const std::exception& failure) {
    Logger().SubLogger("KeyValueStorage").Warning(failure, "Stored values are unreadable and start anew");
}

/// Throws what Load would throw for the file of `sets`, which the cipher pads to whole words within the bound. Only
/// a store near the bound is measured exactly.
void CheckLoadable(const ValueMap& sets) {
    if (CheckReadable(sets, 0, 0) > maxStorageSize && JsonLength(sets) > maxStorageSize) {
        throw InvalidDataException(fmt::format("the stored values would take more than {} bytes", maxStorageSize));
    }
}

}  // namespace

bool ValueSet::IsEmpty() const {
    const std::scoped_lock lock(parent.mutex);
    return parent.data[name].Get<ValueMap>().empty();
}

ValueSet& ValueSet::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(parent.mutex);
    const ValueMap before = parent.data[name].Get<ValueMap>();
    ValueMap values = before;
    values.Set(key, std::move(value));
    parent.data.Set(name, std::move(values));
    try {
        CheckLoadable(parent.data);
    } catch (const InvalidDataException& refusal) {
        parent.data.Set(name, before);
        throw InvalidDataException(fmt::format("Value of '{}' in '{}' is not stored: {}", key, name, refusal.what()));
    }
    isDirty = true;
    return *this;
}

void ValueSet::Save() const {
    if (isDirty) parent.Store();
}

std::optional<Value> ValueSet::Find(std::string_view key) const {
    const std::scoped_lock lock(parent.mutex);
    const Value* value = parent.data[name].Get<ValueMap>().Find(key);
    if (!value) return std::nullopt;
    return std::optional<Value>(std::in_place, *value);
}

void ValueSet::ThrowInvalidCast(std::string_view key, std::string_view type) {
    std::throw_with_nested(
        InvalidCastException(fmt::format("Value of '{}' can't be converted to type '{}'", key, type)));
}

KeyValueStorage::KeyValueStorage(std::string_view name, const Path& folder)
    : storagePath(folder / name), cryptoKey(KeyOf(name)), data(Load()) {}

ValueSet KeyValueStorage::GetValueSet(std::string_view name) {
    const std::scoped_lock lock(mutex);
    if (!data.Find(name)) data.Set(name, ValueMap());
    return {*this, name};
}

ValueMap KeyValueStorage::Load() const {
    try {
        // A link may lead out of the folder, where the store writes nothing either.
        Bytes bytes = File(storagePath, O_RDONLY | O_NOFOLLOW).ReadAll(maxStorageSize);
        XXTEA::Decrypt(bytes, cryptoKey);
        const ValueMap sets = ParseJson(AsText(bytes)).Get<ValueMap>();
        const auto isSet = [](const ValueMap::Entry& entry) { return entry.value.If<ValueMap>() != nullptr; };
        if (std::ranges::all_of(sets, isSet)) return sets;
        throw InvalidDataException("A stored set is no map");
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) StartsAnew(failure);
    } catch (const std::exception& failure) {
        StartsAnew(failure);
    }
    return {};
}

void KeyValueStorage::Store() const {
    const std::scoped_lock lock(mutex);
    try {
        ReplaceFile(storagePath, XXTEA::EncryptSafe(AsBytes(ToJson(data)), cryptoKey));
    } catch (const std::system_error&) {
        // The sets stay in memory, and the next store tries again.
    }
}

}  // namespace ossmark::tracking
