#pragma once

#include <memory>
#include <string>

#include "tracking/core/Value.h"

namespace ossmark::tracking {

/// The parameters that tag an online environment and the storage of its events. The null scope has none.
class EventScope {
public:
    EventScope() = default;
    explicit EventScope(std::shared_ptr<const ValueMap> parameters) : parameters(std::move(parameters)) {}

    static EventScope FromValue(const Value& stored);
    [[nodiscard]] Value ToValue() const;

    [[nodiscard]] bool IsValid() const { return parameters != nullptr; }

    /// Null for the null scope.
    [[nodiscard]] const ValueMap* Parameters() const { return parameters.get(); }

    /// Without the anonymous credential.
    [[nodiscard]] std::string ToLogText() const;

    /// Neither the order of the parameters counts, nor the width of a number, nor the bytes of a key or a text that
    /// are no UTF-8, which a file does not keep.
    bool operator==(const EventScope& other) const;

private:
    std::shared_ptr<const ValueMap> parameters;
};

constexpr std::string_view anonymousIdKey = "anon_id";
constexpr std::string_view hiddenInLog = "***";

}  // namespace ossmark::tracking
