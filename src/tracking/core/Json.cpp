#include "tracking/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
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

/// Refuses what ValueBuilder refuses, in the order in which it meets the values.
class ReadabilityCheck {
public:
    explicit ReadabilityCheck(size_t counted) : counted(counted) {}

    void Check(const Value& value, size_t enclosing) {
        if (const auto* map = value.If<ValueMap>()) return Check(*map, enclosing);
        if (const auto* list = value.If<ValueList>()) {
            Open(enclosing);
            for (const Value& item : *list) Check(item, enclosing + 1);
        } else if (const auto* pairs = value.If<ValuePairs>()) {
            Open(enclosing);
            for (size_t keys = 0; const auto& [key, member] : *pairs) {
                CheckKeys(++keys);
                Check(member, enclosing + 1);
            }
        } else {
            CheckValueCount(++counted, tooManyValues);
        }
    }

    void Check(const ValueMap& map, size_t enclosing) {
        Open(enclosing);
        for (size_t keys = 0; const auto& [key, member] : map) {
            CheckKeys(++keys);
            Check(member, enclosing + 1);
        }
    }

private:
    void Open(size_t enclosing) {
        CheckDepth(enclosing);
        CheckValueCount(++counted, tooManyValues);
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

    /// By way of its shortest text, so that 0.1f is written as 0.1.
    Json operator()(float number) const { return (*this)(ParseNumber<double>(fmt::to_string(number)).value()); }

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
    ReadabilityCheck(0).Check(value, enclosing);
}

void CheckReadable(const ValueMap& map, size_t enclosing) {
    CheckReadable(map, enclosing, 0);
}

void CheckReadable(const ValueMap& map, size_t enclosing, size_t valuesAround) {
    ReadabilityCheck(valuesAround).Check(map, enclosing);
}

}  // namespace ossmark::tracking
