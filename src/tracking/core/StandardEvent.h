#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "tracking/core/UserEvent.h"

namespace ossmark::tracking {

/// The part of an event that is uploaded.
struct EventData {
    /// How many alike events this one stands for; 0 when it is not batchable, or when the value is no such count.
    [[nodiscard]] uint32_t Count() const;
    void SetCount(uint32_t count) { userData.Set("count", count); }

    /// How many events were summed into this one; 0 as above.
    [[nodiscard]] uint32_t CountSmartBatch() const;
    void SetCountSmartBatch(uint32_t count) { userData.Set("count_sb", count); }

    bool operator==(const EventData&) const = default;

    ValueMap userData;
    int32_t type = 0;
    DateTime timeStamp;
    LocalDateTime timeStampLocal;
    std::string uuid;
    int32_t token = 0;
};

/// An event as it is queued and stored.
struct StandardEvent {
    [[nodiscard]] bool IsBatchable() const { return batchSize != 0; }
    [[nodiscard]] bool IsSmartBatchable() const { return !smartBatchProperties.empty(); }

    bool operator==(const StandardEvent&) const = default;

    EventData eventData;
    EventPriority priority = EventPriority::Normal;
    uint32_t batchSize = 0;
    std::vector<std::string> smartBatchProperties;  ///< The keys that are summed when events are merged.
};

}  // namespace ossmark::tracking
