#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace ossmark::tracking {

class Value;
struct ValuePair;

/// Hashes a key's text from any view of it, so that a look-up needs no copy of the key.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// Where each key lies among the entries of a map, found by its text.
using KeyPlaces = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

/// Text keys in the order in which they were first set, which is the order of every file and upload.
class ValueMap {
public:
    struct Entry;

    ValueMap();
    ValueMap(std::initializer_list<Entry> entries);
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(ValueMap other) noexcept;
    ~ValueMap();

    /// Replaces the value of an existing key in its place.
    void Set(std::string_view key, Value value);
    void Reserve(size_t count);

    [[nodiscard]] const Value* Find(std::string_view key) const;

    /// The empty value for a missing key.
    [[nodiscard]] const Value& operator[](std::string_view key) const;

    [[nodiscard]] size_t size() const;
    [[nodiscard]] bool empty() const;
    [[nodiscard]] const Entry* begin() const;
    [[nodiscard]] const Entry* end() const;

    bool operator==(const ValueMap& other) const;

private:
    /// Where the key lies in the entries, or their size when it is missing.
    [[nodiscard]] size_t Place(std::string_view key) const;

    /// Entries that are searched in turn; beyond them a map keeps the place of each by its key, so that a key is found
    /// in constant time. Most maps stay below it, and so cost no more than their entries.
    static constexpr size_t searchedEntries = 64;

    void Index(size_t place);

    std::vector<Entry> entries;
    std::unique_ptr<KeyPlaces> places;
};

using ValueList = std::vector<Value>;

/// A map whose keys are not texts, as a list comes back from the binary format.
using ValuePairs = std::vector<ValuePair>;

/// What an event field, a payload field or a stored record can hold. The type of a number matters: it chooses the
/// tag on the wire.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                                 float, double, std::string, ValueMap, ValueList, ValuePairs>;

    Value();
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(ValueMap map);
    Value(ValueList list);
    Value(ValuePairs pairs);
    Value(char16_t character);

    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number) : held(std::in_place_type<Number>, number) {}

    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum member) : Value(static_cast<std::underlying_type_t<Enum>>(member)) {}

    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] bool IsEmpty() const { return held.index() == 0; }
    [[nodiscard]] const Variant& Held() const { return held; }

    /// Null unless the value is exactly a T.
    template <class T>
    [[nodiscard]] const T* If() const {
        return std::get_if<T>(&held);
    }

    /// The value, which must be exactly a T; an InvalidCastException otherwise.
    template <class T>
    [[nodiscard]] const T& Get() const {
        const T* value = If<T>();
        if (!value) ThrowInvalidCast();
        return *value;
    }

    /// Converts to bool, a 32-bit or 64-bit number or a text; the empty value gives zero. An InvalidCastException when
    /// there is no such conversion, a std::overflow_error when a number does not fit.
    template <class T>
    [[nodiscard]] T As() const;

    /// The ordinary text form; nothing for the empty value.
    [[nodiscard]] std::string ToText() const;
    [[nodiscard]] std::string_view TypeName() const;

    /// Same type and same content.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowInvalidCast() const;

    Variant held;
};

struct ValueMap::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

struct ValuePair {
    Value key;
    Value value;

    bool operator==(const ValuePair&) const = default;
};

// What a file may ask of a reader. The count of values in one text or record bounds the memory that it takes.
constexpr size_t maxValueDepth = 64;
constexpr size_t maxMapEntries = 10'000;
constexpr size_t maxValueCount = 20'000;

/// An InvalidDataException with `refusal` when a reader has met more than maxValueCount values.
void CheckValueCount(size_t count, const char* refusal);

}  // namespace ossmark::tracking
