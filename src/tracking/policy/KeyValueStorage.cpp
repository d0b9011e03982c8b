#include "tracking/policy/KeyValueStorage.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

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

/// A value would be out of reach of its own key, or a set of its own name, where the file gave it back as another.
void CheckFoundAgain(std::string_view name) {
    if (!IsWrittenAsItIs(name))
        throw InvalidDataException("a key or set name that is no UTF-8 is read back as another");
}

/// What a set takes in the file: its name, a colon, its values and a comma.
size_t MemberLength(const ValueMap::Entry& set) {
    return JsonLength(set.key) + 1 + JsonLength(set.value.Get<ValueMap>()) + 1;
}

/// The sets without the largest, as many as it takes to bring `length` within the bound. Adds the names of those it
/// leaves out to `dropped`.
ValueMap WithoutLargest(const ValueMap& sets, size_t length, std::vector<std::string>& dropped) {
    std::vector<std::pair<size_t, size_t>> largestFirst;
    for (const ValueMap::Entry& set : sets) largestFirst.emplace_back(MemberLength(set), &set - sets.begin());
    std::ranges::sort(largestFirst, std::greater());
    std::vector<bool> isDropped(sets.size());
    for (const auto& [setLength, place] : largestFirst) {
        if (length <= maxStorageSize) break;
        length -= setLength;
        isDropped[place] = true;
    }
    ValueMap rest;
    for (const ValueMap::Entry& set : sets) {
        if (isDropped[&set - sets.begin()]) {
            dropped.push_back(set.key);
        } else {
            rest.Set(set.key, set.value);
        }
    }
    return rest;
}

bool IsLoadable(const ValueMap& sets) {
    try {
        CheckLoadable(sets);
        return true;
    } catch (const InvalidDataException&) {
        return false;
    }
}

/// The sets as they are read when their file can be read again; otherwise without the largest, as few as it takes. So
/// what the store reads it can write again.
ValueMap Writable(ValueMap sets) {
    if (IsLoadable(sets)) return sets;
    std::vector<std::string> dropped;
    // The values that the file held were read, so that fewer of them are read again: only its length may not be.
    ValueMap rest = WithoutLargest(sets, JsonLength(sets), dropped);
    Logger()
        .SubLogger("KeyValueStorage")
        .Warning("Stored sets are dropped, as the file of them would not be read again: {}", fmt::join(dropped, ", "));
    return rest;
}

}  // namespace

bool ValueSet::IsEmpty() const {
    const std::scoped_lock lock(parent.mutex);
    return parent.ValuesOf(name).empty();
}

ValueSet& ValueSet::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(parent.mutex);
    try {
        CheckFoundAgain(key);
        ValueMap values = parent.ValuesOf(name);
        values.Set(key, std::move(value));
        parent.Put(name, std::move(values));
    } catch (const InvalidDataException& refusal) {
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
    const Value* value = parent.ValuesOf(name).Find(key);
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
    try {
        if (!data.Find(name)) Put(name, ValueMap());
    } catch (const InvalidDataException&) {
        // Near the bound even an empty set would keep the file from being read, and a name may not be found again:
        // the set waits for its first value.
    }
    return {*this, name};
}

const ValueMap& KeyValueStorage::ValuesOf(std::string_view name) const {
    static const ValueMap none;
    const Value* set = data.Find(name);
    return set ? set->Get<ValueMap>() : none;
}

void KeyValueStorage::Put(std::string_view name, ValueMap values) {
    CheckFoundAgain(name);
    if (const Value* stored = data.Find(name)) {
        ValueMap before = stored->Get<ValueMap>();
        data.Set(name, std::move(values));
        try {
            CheckLoadable(data);
        } catch (const InvalidDataException&) {
            data.Set(name, std::move(before));
            throw;
        }
    } else {
        // A map cannot lose a key, so a new set is tried on a copy; a store gets few of them in a run.
        ValueMap sets = data;
        sets.Set(name, std::move(values));
        CheckLoadable(sets);
        data = std::move(sets);
    }
}

ValueMap KeyValueStorage::Load() const {
    try {
        // A link may lead out of the folder, where the store writes nothing either.
        Bytes bytes = File(storagePath, O_RDONLY | O_NOFOLLOW).ReadAll(maxStorageSize);
        XXTEA::Decrypt(bytes, cryptoKey);
        const ValueMap sets = ParseJson(AsText(bytes)).Get<ValueMap>();
        const auto isSet = [](const ValueMap::Entry& entry) { return entry.value.If<ValueMap>() != nullptr; };
        if (std::ranges::all_of(sets, isSet)) return Writable(sets);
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
