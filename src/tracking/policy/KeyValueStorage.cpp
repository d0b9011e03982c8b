#include "tracking/policy/KeyValueStorage.h"

#include <fmt/core.h>

#include <algorithm>

#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"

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

}  // namespace

bool ValueSet::IsEmpty() const {
    const std::scoped_lock lock(parent.mutex);
    return parent.data[name].Get<ValueMap>().empty();
}

ValueSet& ValueSet::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(parent.mutex);
    ValueMap values = parent.data[name].Get<ValueMap>();
    values.Set(key, std::move(value));
    parent.data.Set(name, std::move(values));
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
        Bytes bytes = ReadFile(storagePath, maxStorageSize);
        XXTEA::Decrypt(bytes, cryptoKey);
        const ValueMap sets = ParseJson(AsText(bytes)).Get<ValueMap>();
        const auto isSet = [](const ValueMap::Entry& entry) { return entry.value.If<ValueMap>() != nullptr; };
        return std::ranges::all_of(sets, isSet) ? sets : ValueMap();
    } catch (const std::exception&) {
        return {};
    }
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
