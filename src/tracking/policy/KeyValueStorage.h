#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/TypeName.h"
#include "tracking/core/Value.h"
#include "tracking/core/XXTEA.h"

namespace ossmark::tracking {

class KeyValueStorage;

/// A view of one named set. Views of a set share its values, but not the dirty flag.
class ValueSet {
public:
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool IsDirty() const { return isDirty; }

    /// T is what Value::As offers, or a record with a FromValue. An InvalidCastException when the value is no T.
    template <class T>
    [[nodiscard]] T GetAs(std::string_view key, T defaultValue = {}) const {
        const std::optional<Value> value = Find(key);
        if (!value) return defaultValue;
        try {
            if constexpr (requires { T::FromValue(*value); }) {
                return T::FromValue(*value);
            } else {
                return value->As<T>();
            }
        } catch (const std::exception&) {
            ThrowInvalidCast(key, std::is_same_v<T, std::string> ? "string" : TypeName<T>());
        }
    }

    /// An InvalidDataException that names the key, and the set as it was, when the file would then hold more than
    /// the next open reads, or when the next open would read the key or the set's name as another.
    ValueSet& Set(std::string_view key, Value value);

    /// Writes the whole storage, if this view has set something. Never fails.
    void Save() const;

private:
    friend class KeyValueStorage;

    ValueSet(KeyValueStorage& parent, std::string_view name) : parent(parent), name(name) {}

    [[nodiscard]] std::optional<Value> Find(std::string_view key) const;
    [[noreturn]] static void ThrowInvalidCast(std::string_view key, std::string_view type);

    KeyValueStorage& parent;
    std::string name;
    bool isDirty = false;
};

/// A view that saves at the end of its scope, however that is reached.
class ValueSetTransaction : public ValueSet {
public:
    explicit ValueSetTransaction(ValueSet set) : ValueSet(std::move(set)) {}
    ValueSetTransaction(const ValueSetTransaction&) = delete;
    ~ValueSetTransaction() { Save(); }
};

/// Named sets of values in one enciphered file. A file that cannot be read counts as empty. Of a file whose sets would
/// take it past what its next open reads as they are written again, the largest are dropped as it is read, and logged,
/// so that what the store reads it can write. Safe on any thread.
class KeyValueStorage {
public:
    KeyValueStorage(std::string_view name, const Path& folder);

    /// A set that is missing is made empty, and so written with the next store, unless the file could then not be
    /// read, or not give back its name: then it is made with its first value that is taken.
    [[nodiscard]] ValueSet GetValueSet(std::string_view name);

private:
    friend class ValueSet;

    [[nodiscard]] ValueMap Load() const;
    void Store() const;
    /// The values of the set, none where it is missing.
    [[nodiscard]] const ValueMap& ValuesOf(std::string_view name) const;
    /// Replaces or adds the set, unless the file would then not be read or give back its name: an
    /// InvalidDataException, and the store as it was.
    void Put(std::string_view name, ValueMap values);

    const Path storagePath;
    const XXTEA::Key cryptoKey;
    mutable std::mutex mutex;
    ValueMap data;  ///< Every value is a ValueMap.
};

/// The store that the automatic events and the online start-up share. An application makes one and hands it round.
class GlobalKeyValueStorage final : public KeyValueStorage {
public:
    explicit GlobalKeyValueStorage(const Path& defaultStoragePath)
        : KeyValueStorage("events.bin", defaultStoragePath) {}

    [[nodiscard]] ValueSet Get(std::string_view name) { return GetValueSet(name); }
};

}  // namespace ossmark::tracking
