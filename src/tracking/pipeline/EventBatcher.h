#pragma once

#include <string>
#include <vector>

#include "tracking/core/StandardEvent.h"

namespace ossmark::tracking {

/// Merges alike events up to their batch size. A batch is represented by its first event.
namespace EventBatcher {

/// Batches come when they are full or at the end; an event that is not batchable keeps its place.
std::vector<StandardEvent> Batch(std::vector<StandardEvent> events);

/// Equal for events that differ only in their times, their counts and their summed fields.
std::string ComputeBatchingKey(const StandardEvent& event);

/// Has the type of `a`, which must be a 32-bit or 64-bit number.
Value Sum(const Value& a, const Value& b);

}  // namespace EventBatcher

}  // namespace ossmark::tracking
