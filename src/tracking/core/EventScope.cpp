#include "tracking/core/EventScope.h"

#include <algorithm>

#include "tracking/core/Json.h"

namespace ossmark::tracking {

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
    const auto isInOther = [&](const ValueMap::Entry& entry) {
        const Value* value = other.parameters->Find(entry.key);
        return value && ToJson(*value) == ToJson(entry.value);
    };
    return parameters->size() == other.parameters->size() && std::ranges::all_of(*parameters, isInOther);
}

}  // namespace ossmark::tracking
