#pragma once

#include "base/DateTime.h"
#include "tracking/core/Value.h"

namespace ossmark::tracking {

/// What lasts from one session to the next.
struct SessionDescriptor {
    /// A missing key leaves its field at zero.
    static SessionDescriptor FromValue(const Value& stored);
    [[nodiscard]] Value ToValue() const;

    [[nodiscard]] bool IsValid() const { return id != 0; }

    int32_t id = 0;  ///< The number of the last session.
    TimeSpan gameTime{};
    DateTime installTimeStamp = minDateTime;
    uint32_t installId = 0;
    DateTime endTime = minDateTime;
    TimeSpan runningTime{};
    int32_t token = 0;
};

}  // namespace ossmark::tracking
