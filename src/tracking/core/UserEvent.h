#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tracking/core/Value.h"

namespace ossmark::tracking {

enum class EventPriority { Normal = 0, High = 1 };

enum class FieldMark {
    None,
    Encrypt,    ///< Enciphered with the session's key before the event is queued.
    Batchable,  ///< Summed, not compared, when events are merged.
};

struct EventField {
    std::string_view key;  ///< A literal: the name on the wire.
    Value value;
    FieldMark mark = FieldMark::None;
};

/// All that the tracker needs of an event.
struct EventDescription {
    int32_t typeId = 0;  ///< Required.
    EventPriority priority = EventPriority::Normal;
    uint32_t batchSize = 0;  ///< How many alike events are merged into one before upload; 0 for none.
    std::vector<EventField> fields;
};

/// The base of every event that is pushed to the tracker. A class lists its id and its fields once, in wire order:
///
///     EventDescription Describe() const override {
///         return {.typeId = 187101, .fields = {{"3oj", userAge}, {"4di", userGender}}};
///     }
class UserEvent {
public:
    virtual ~UserEvent() = default;
    [[nodiscard]] virtual EventDescription Describe() const = 0;
};

}  // namespace ossmark::tracking
