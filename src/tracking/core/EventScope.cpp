#include "tracking/core/EventScope.h"

#include <map>

#include "tracking/core/Json.h"

namespace ossmark::tracking {
namespace {

/// The text of each key and each value, as a file of them is read back.
std::map<std::string, std::string> AsWritten(const ValueMap& parameters) {
    std::map<std::string, std::string> written;
    for (const auto& [key, value] : parameters) written.emplace(ToJson(key), ToJson(value));
    return written;
}

}  // namespace

EventScope EventScope::FromValue(const Value& stored) {
    if (stored.IsEmpty()) return {};
    const Value& parameters = stored.Get<ValueMap>()["Parameters"];
    return parameters.IsEmpty() ? EventScope() : EventScope(std::make_shared<ValueMap>(parameters.Get<ValueMap>()));
}

Value EventScope::ToValue() const {
    return ValueMap{{"Parameters", parameters ? Value(*parameters) : Value()}};
}

std::string EventScope::ToLogText() const {
    if (!parameters) return "null";
    ValueMap shown = *parameters;
    if (shown.Find(anonymousIdKey)) shown.Set(anonymousIdKey, hiddenInLog);
    return ToJson(shown);
}

bool EventScope::operator==(const EventScope& other) const {
    if (!parameters || !other.parameters) return parameters == other.parameters;
    return parameters->size() == other.parameters->size() && AsWritten(*parameters) == AsWritten(*other.parameters);
}

}  // namespace ossmark::tracking
