#include "tracking/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Strings.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"

namespace ossmark::tracking {
namespace {

template <class To, class From>
bool Fits(From number) {
    if constexpr (std::is_floating_point_v<From>) {
        return number >= static_cast<From>(std::numeric_limits<To>::min()) &&
               number < std::ldexp(From{1}, std::numeric_limits<To>::digits);
    } else {
        return std::in_range<To>(+number);
    }
}

template <class To, class From>
To ConvertNumber(From number) {
    if constexpr (std::is_integral_v<To> && !std::is_same_v<To, bool>) {
        if constexpr (std::is_floating_point_v<From>) number = std::nearbyint(number);
        if (!Fits<To>(number)) throw std::overflow_error(fmt::format("{} is too large or too small", number));
    }
    return static_cast<To>(number);
}

template <class To>
std::optional<To> Parse(std::string_view text) {
    if constexpr (std::is_same_v<To, bool>) {
        const std::string word = ToLower(text);
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        return ParseNumber<To>(text);
    }
}

template <class To, class From>
std::optional<To> Convert(const From& held) {
    if constexpr (std::is_same_v<From, std::monostate>) {
        return To{};
    } else if constexpr (std::is_same_v<From, To>) {
        return held;
    } else if constexpr (std::is_same_v<From, std::string>) {
        return Parse<To>(Trim(held));
    } else if constexpr (!std::is_arithmetic_v<From>) {
        return std::nullopt;
    } else if constexpr (!std::is_same_v<To, std::string>) {
        return ConvertNumber<To>(held);
    } else if constexpr (std::is_same_v<From, bool>) {
        return held ? "True" : "False";
    } else {
        return fmt::to_string(held);
    }
}

template <class To>
std::optional<To> TryConvert(const Value::Variant& held) {
    return std::visit([](const auto& value) { return Convert<To>(value); }, held);
}

}  // namespace

ValueMap::ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

ValueMap::ValueMap(const ValueMap& other)
    : entries(other.entries), places(other.places ? std::make_unique<KeyPlaces>(*other.places) : nullptr) {}

ValueMap::ValueMap(ValueMap&& other) noexcept = default;

ValueMap& ValueMap::operator=(ValueMap other) noexcept {
    std::swap(entries, other.entries);
    std::swap(places, other.places);
    return *this;
}

ValueMap::~ValueMap() = default;

void ValueMap::Set(std::string_view key, Value value) {
    if (const size_t place = Place(key); place < entries.size()) {
        entries[place].value = std::move(value);
        return;
    }
    entries.push_back({std::string(key), std::move(value)});
    Index(entries.size() - 1);
}

void ValueMap::Index(size_t place) {
    if (places) {
        places->emplace(entries[place].key, place);
    } else if (entries.size() > searchedEntries) {
        places = std::make_unique<KeyPlaces>(entries.size() * 2);
        for (size_t each = 0; each < entries.size(); ++each) Index(each);
    }
}

void ValueMap::Reserve(size_t count) {
    entries.reserve(count);
}

const Value* ValueMap::Find(std::string_view key) const {
    const size_t place = Place(key);
    return place < entries.size() ? &entries[place].value : nullptr;
}

size_t ValueMap::Place(std::string_view key) const {
    if (!places)
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.key == key; }) -
               entries.begin();
    const auto found = places->find(key);
    return found == places->end() ? entries.size() : found->second;
}

const Value& ValueMap::operator[](std::string_view key) const {
    static const Value missing;
    const Value* value = Find(key);
    return value ? *value : missing;
}

size_t ValueMap::size() const {
    return entries.size();
}

bool ValueMap::empty() const {
    return entries.empty();
}

const ValueMap::Entry* ValueMap::begin() const {
    return entries.data();
}

const ValueMap::Entry* ValueMap::end() const {
    return entries.data() + entries.size();
}

bool ValueMap::operator==(const ValueMap& other) const {
    return entries == other.entries;
}

void CheckValueCount(size_t count, const char* refusal) {
    if (count > maxValueCount) throw InvalidDataException(refusal);
}

Value::Value() = default;
Value::Value(std::string text) : held(std::move(text)) {}
Value::Value(std::string_view text) : held(std::string(text)) {}
Value::Value(const char* text) : held(std::string(text)) {}
Value::Value(ValueMap map) : held(std::move(map)) {}
Value::Value(ValueList list) : held(std::move(list)) {}
Value::Value(ValuePairs pairs) : held(std::move(pairs)) {}
Value::Value(char16_t character) : held(static_cast<uint16_t>(character)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const = default;

template <class T>
T Value::As() const {
    std::optional<T> converted = TryConvert<T>(held);
    if (!converted) ThrowInvalidCast();
    return *std::move(converted);
}

template bool Value::As() const;
template int32_t Value::As() const;
template uint32_t Value::As() const;
template int64_t Value::As() const;
template uint64_t Value::As() const;
template float Value::As() const;
template double Value::As() const;
template std::string Value::As() const;

std::string Value::ToText() const {
    std::optional<std::string> text = TryConvert<std::string>(held);
    return text ? *std::move(text) : ToJson(*this);
}

std::string_view Value::TypeName() const {
    constexpr std::string_view names[] = {"",       "bool",  "uint8",  "int16",  "uint16", "int32", "uint32", "int64",
                                          "uint64", "float", "double", "string", "map",    "list",  "map"};
    static_assert(std::size(names) == std::variant_size_v<Variant>);
    return names[held.index()];
}

void Value::ThrowInvalidCast() const {
    throw InvalidCastException(IsEmpty() ? "A value is missing"
                                         : fmt::format("A value of type {} is not expected here", TypeName()));
}

}  // namespace ossmark::tracking
