#include "tracking/core/StandardEvent.h"

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

/// A file may hold anything under the key.
uint32_t CounterOf(const Value& value) {
    try {
        return value.As<uint32_t>();
    } catch (const InvalidCastException&) {
        return 0;
    } catch (const std::overflow_error&) {
        return 0;
    }
}

}  // namespace

uint32_t EventData::Count() const {
    return CounterOf(userData["count"]);
}

uint32_t EventData::CountSmartBatch() const {
    return CounterOf(userData["count_sb"]);
}

}  // namespace ossmark::tracking
