#include "tracking/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "base/Strings.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

using Json = nlohmann::ordered_json;

void CheckDepth(size_t enclosing) {
    if (enclosing >= maxValueDepth) throw InvalidDataException("JSON text is nested too deeply");
}

void CheckKeys(size_t count) {
    if (count > maxMapEntries) throw InvalidDataException("JSON object is too large");
}

constexpr const char* tooManyValues = "JSON text holds too many values";

/// By way of its shortest text, so that 0.1f is written as 0.1.
double Widened(float number) {
    return ParseNumber<double>(fmt::to_string(number)).value();
}

/// How the writer takes the bytes at `at`: a character of `length` bytes that it copies, or `length` bytes that it
/// replaces with one U+FFFD, as they begin no character or end before it does.
struct Piece {
    size_t length;
    bool isCopied;
};

Piece PieceAt(std::string_view text, size_t at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x80) return {1, true};
    const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0) return {1, false};
    // The second byte's range leaves out longer forms of shorter sequences, surrogates and what lies past U+10FFFF.
    const uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    size_t fitting = 1;
    for (; fitting < length && at + fitting < text.size(); ++fitting) {
        const auto next = static_cast<uint8_t>(text[at + fitting]);
        if (fitting == 1 ? next < low || next > high : (next & 0xC0) != 0x80) break;
    }
    return {fitting, fitting == length};
}

/// U+FFFD, which the writer puts in place of what is no UTF-8.
constexpr std::string_view replacement = "\xEF\xBF\xBD";

/// `text` as the reader gets it back.
std::string AsWritten(std::string_view text) {
    std::string written;
    for (size_t at = 0; at < text.size();) {
        const Piece piece = PieceAt(text, at);
        written += piece.isCopied ? text.substr(at, piece.length) : replacement;
        at += piece.length;
    }
    return written;
}

/// Refuses a map whose keys the writer makes equal where it replaces what is no UTF-8: the reader would keep one.
void CheckKeysApart(const ValueMap& map) {
    std::unordered_set<std::string> written;
    written.reserve(map.size());
    for (const auto& entry : map) {
        if (!written.insert(AsWritten(entry.key)).second) {
            throw InvalidDataException("JSON object has keys that are written alike");
        }
    }
}

size_t DigitsOf(uint64_t number) {
    size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

/// Of a number as the JSON library writes it.
size_t NumberLength(double number) {
    if (std::isnan(number)) return JsonLength("NaN");
    if (std::isinf(number)) return JsonLength(number < 0 ? "-Infinity" : "Infinity");
    std::array<char, 64> text;
    return nlohmann::detail::to_chars(text.data(), text.data() + text.size(), number) - text.data();
}

/// The length of a scalar's text, and of a key's.
struct LengthOf {
    size_t operator()(const Value& value) const { return std::visit(*this, value.Held()); }

    size_t operator()(std::monostate) const { return 4; }
    size_t operator()(bool value) const { return value ? 4 : 5; }
    size_t operator()(float number) const { return NumberLength(Widened(number)); }
    size_t operator()(double number) const { return NumberLength(number); }
    size_t operator()(const std::string& text) const { return JsonLength(text); }

    /// A whole number by its digits. Containers are measured as they are walked.
    template <class Held>
    size_t operator()(const Held& held) const {
        if constexpr (std::is_unsigned_v<Held>) {
            return DigitsOf(held);
        } else if constexpr (std::is_integral_v<Held>) {
            return JsonLength(int64_t{held});
        } else {
            return 0;
        }
    }
};

/// No less than the length of a scalar's text, or a key's, from the size of a text alone.
struct BoundOf {
    size_t operator()(const Value& value) const {
        const auto* text = value.If<std::string>();
        return text ? MostJsonLength(*text) : mostNumberJsonLength;
    }

    size_t operator()(const std::string& text) const { return MostJsonLength(text); }
};

/// Refuses what ValueBuilder refuses, in the order in which it meets the values, and a map of which it would keep fewer
/// members, and measures the text of what it checked with Measure. Where pairs have keys of the same text, which are
/// written as one member, the length is that of them all.
template <class Measure>
class ReadabilityCheck {
public:
    explicit ReadabilityCheck(size_t counted) : counted(counted) {}

    void Check(const Value& value, size_t enclosing) {
        if (const auto* map = value.If<ValueMap>()) return Check(*map, enclosing);
        if (const auto* list = value.If<ValueList>()) {
            Open(enclosing, list->size());
            for (const Value& item : *list) Check(item, enclosing + 1);
        } else if (const auto* pairs = value.If<ValuePairs>()) {
            Open(enclosing, pairs->size());
            for (size_t keys = 0; const auto& [key, member] : *pairs) {
                CheckKeys(++keys);
                length += Measure()(key.ToText()) + 1;
                Check(member, enclosing + 1);
            }
        } else {
            CheckValueCount(++counted, tooManyValues);
            length += Measure()(value);
        }
    }

    void Check(const ValueMap& map, size_t enclosing) {
        Open(enclosing, map.size());
        bool isCompared = false;
        for (size_t keys = 0; const auto& [key, member] : map) {
            CheckKeys(++keys);
            if (!isCompared && !IsWrittenAsItIs(key)) {
                CheckKeysApart(map);
                isCompared = true;
            }
            length += Measure()(key) + 1;
            Check(member, enclosing + 1);
        }
    }

    /// Of the text of what was checked.
    size_t length = 0;

private:
    /// Brackets, and a comma between each two members.
    void Open(size_t enclosing, size_t members) {
        CheckDepth(enclosing);
        CheckValueCount(++counted, tooManyValues);
        length += members == 0 ? 2 : members + 1;
    }

    size_t counted;
};

struct JsonOf {
    Json operator()(const Value& value) const { return std::visit(*this, value.Held()); }
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }

    /// JSON has no number for these three.
    Json operator()(double number) const {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
        return number;
    }

    Json operator()(float number) const { return (*this)(Widened(number)); }

    Json operator()(const ValueList& list) const {
        Json array = Json::array();
        for (const Value& item : list) array.push_back((*this)(item));
        return array;
    }

    /// The keys of a map differ, so that each member goes at the end without a search for it.
    Json operator()(const ValueMap& map) const {
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(map.size());
        for (const auto& [key, value] : map) members.emplace_back(key, (*this)(value));
        return object;
    }

    /// Keys of the same text are one member, with the value of the last of them.
    Json operator()(const ValuePairs& pairs) const {
        ValueMap map;
        for (const auto& [key, value] : pairs) map.Set(key.ToText(), value);
        return (*this)(map);
    }
};

class ValueBuilder final : public Json::json_sax_t {
public:
    bool null() override { return AddScalar({}); }
    bool boolean(bool value) override { return AddScalar(value); }
    bool number_integer(int64_t value) override { return AddScalar(value); }
    bool number_float(double value, const std::string&) override { return AddScalar(value); }
    bool string(std::string& text) override { return AddScalar(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    bool end_object() override { return Add(Close().members); }
    bool end_array() override { return Add(Close().items); }

    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? AddScalar(static_cast<int64_t>(value)) : AddScalar(value);
    }

    bool key(std::string& text) override {
        CheckKeys(open.back().members.size() + 1);
        open.back().key = std::move(text);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        // The parser's own message quotes the text, which may hold a credential.
        throw InvalidDataException(fmt::format("JSON text is invalid (position={})", position));
    }

    Value result;

private:
    /// An object once it has had a key, an array otherwise.
    struct Container {
        std::optional<std::string> key;
        ValueMap members;
        ValueList items;
    };

    bool Open() {
        CheckDepth(open.size());
        CheckValueCount(++counted, tooManyValues);
        open.emplace_back();
        return true;
    }

    bool AddScalar(Value value) {
        CheckValueCount(++counted, tooManyValues);
        return Add(std::move(value));
    }

    Container Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        return closed;
    }

    bool Add(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Container& container = open.back(); container.key) {
            container.members.Set(*container.key, std::move(value));
        } else {
            container.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
    size_t counted = 0;
};

}  // namespace

std::string ToJson(const Value& value) {
    return JsonOf()(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value ReadJson(std::streambuf& input) {
    std::istream stream(&input);
    ValueBuilder builder;
    constexpr bool mustEndWithValue = false;
    Json::sax_parse(stream, &builder, Json::input_format_t::json, mustEndWithValue);
    return std::move(builder.result);
}

Value ParseJson(std::string_view text) {
    std::stringbuf input{std::string(text)};
    return ReadJson(input);
}

void CheckReadable(const Value& value, size_t enclosing) {
    ReadabilityCheck<BoundOf>(0).Check(value, enclosing);
}

void CheckReadable(const ValueMap& map, size_t enclosing) {
    CheckReadable(map, enclosing, 0);
}

size_t CheckReadable(const ValueMap& map, size_t enclosing, size_t valuesAround) {
    ReadabilityCheck<BoundOf> check(valuesAround);
    check.Check(map, enclosing);
    return check.length;
}

/// Most texts are ASCII, which is seen at once.
bool IsWrittenAsItIs(std::string_view text) {
    uint8_t bits = 0;
    for (const char character : text) bits |= static_cast<uint8_t>(character);
    if (bits < 0x80) return true;
    for (size_t at = 0; at < text.size();) {
        const Piece piece = PieceAt(text, at);
        if (!piece.isCopied) return false;
        at += piece.length;
    }
    return true;
}

size_t JsonLength(const ValueMap& map) {
    ReadabilityCheck<LengthOf> check(0);
    check.Check(map, 0);
    return check.length;
}

size_t JsonLength(std::string_view text) {
    size_t length = text.size() + 2;
    size_t others = 0;
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        if (byte >= 0x80) {
            ++others;
        } else if (byte >= 0x20) {
            length += character == '"' || character == '\\';
        } else {
            length += std::string_view("\b\f\n\r\t").find(character) != std::string_view::npos ? 1 : 5;
        }
    }
    if (others == 0) return length;
    for (size_t at = 0; at < text.size();) {
        const Piece piece = PieceAt(text, at);
        if (!piece.isCopied) length = length - piece.length + replacement.size();
        at += piece.length;
    }
    return length;
}

size_t JsonLength(int64_t number) {
    return number < 0 ? 1 + DigitsOf(0 - static_cast<uint64_t>(number)) : DigitsOf(number);
}

}  // namespace ossmark::tracking
