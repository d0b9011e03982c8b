#include "online/environment/TrevikRecords.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "online/client/ClientUtils.h"

namespace ossmark::online {
namespace {

using Text = std::optional<std::string>;
using Country = std::optional<Countries>;

void Read(const Json& json, bool& value) {
    value = json.get<bool>();
}

void Read(const Json& json, Text& value) {
    value = json.is_number() || json.is_boolean() ? json.dump() : json.get<std::string>();
}

void Read(const Json& json, Country& value) {
    value = json.is_number_integer() ? Country(Countries{json.get<int>()})
                                     : ParseEnum<Countries>(ToUpper(json.get<std::string>()));
    if (!value) throw std::invalid_argument(json.dump() + " is no country code");
}

Json Write(bool value) {
    return value;
}

Json Write(const Text& value) {
    return value ? Json(*value) : Json();
}

Json Write(Country value) {
    if (!value) return {};
    return ClientUtils::IsValid(value) ? Json(WireName(*value)) : Json(static_cast<int>(*value));
}

std::string TextOf(bool value) {
    return value ? "True" : "False";
}

template <class T>
std::string TextOf(const std::optional<T>& value) {
    return value ? ClientUtils::ParameterToString(*value) : "";
}

}  // namespace

template <class Record>
Record RecordForms<Record>::FromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument(fmt::format("A {} is a JSON object", Record::className));
    Record record;
    Record::Members(record, [&](const char*, const char* key, auto& member) {
        if (json.contains(key) && !json[key].is_null()) Read(json[key], member);
    });
    return record;
}

template <class Record>
Json RecordForms<Record>::ToJson(const Record& record) {
    Json json;
    Record::Members(record, [&](const char*, const char* key, const auto& member) { json[key] = Write(member); });
    return json;
}

template <class Record>
size_t RecordForms<Record>::GetHashCode(const Record& record) {
    size_t hash = 41;
    Record::Members(record, [&]<class Member>(const char*, const char*, const Member& member) {
        if constexpr (std::is_same_v<Member, Text>) {
            if (!member) return;
        }
        hash = hash * 59 + std::hash<Member>()(member);
    });
    return hash;
}

template <class Record>
std::string RecordForms<Record>::ToString(const Record& record) {
    std::string text = fmt::format("class {} {{\n", Record::className);
    Record::Members(record, [&](const char* name, const char*, const auto& member) {
        text += fmt::format("  {}: {}\n", name, TextOf(member));
    });
    return text + "}\n";
}

template struct RecordForms<Datacenter>;
template struct RecordForms<InlineObject>;
template struct RecordForms<InlineObject1>;

}  // namespace ossmark::online
