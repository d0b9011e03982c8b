#pragma once

#include <chrono>

#include "base/DateTime.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {

/// Whole seconds since 1970-01-01 on the moment's own clock, truncated toward zero.
template <class Moment>
constexpr int64_t ToEpochTime(Moment moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

/// An InvalidDataException outside the years 1 to 9999.
template <class Moment>
Moment DateTimeFromEpochTime(int64_t seconds) {
    constexpr int64_t year10000 = 253'402'300'800;
    if (seconds < ToEpochTime(minDateTime) || seconds >= year10000) throw InvalidDataException("Time is out of range");
    return Moment(std::chrono::seconds(seconds));
}

}  // namespace ossmark::tracking
