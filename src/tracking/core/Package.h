#pragma once

#include <vector>

#include "tracking/core/StandardEvent.h"

namespace ossmark::tracking {

/// What one upload carries.
struct Package {
    [[nodiscard]] bool IsEmpty() const { return events.empty(); }

    std::vector<EventData> events;
    ValueMap payload;
};

}  // namespace ossmark::tracking
