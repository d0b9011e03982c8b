#pragma once

#include <string>
#include <vector>

#include "tracking/core/Logger.h"
#include "tracking/core/StandardEvent.h"

namespace ossmark::tracking {

/// Merges alike events up to their batch size. A batch is represented by its first event.
namespace EventBatcher {

/// Batches come when they are full or at the end; an event that is not batchable keeps its place. An event whose summed
/// fields cannot be added to those of its batch goes unmerged, with an error in the log, and the rest still merge.
std::vector<StandardEvent> Batch(std::vector<StandardEvent> events, const Logger& logger);

/// Equal for events that differ only in their times, their counts and their summed fields.
std::string ComputeBatchingKey(const StandardEvent& event);

/// Has the type of `a`, which must be a 32-bit or 64-bit number. A std::overflow_error when `b` does not fit that type
/// or the sum is too large for it, or is no finite number.
Value Sum(const Value& a, const Value& b);

}  // namespace EventBatcher

}  // namespace ossmark::tracking
