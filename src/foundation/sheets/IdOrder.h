#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Enum.h"

namespace ossmark {

/// A sheet's rows, in the order of their ids read as unsigned numbers.
template <NamedEnum Id>
std::vector<Id> IdsByValue() {
    std::vector<Id> ids = EnumTableOf(Id{}).values;
    std::ranges::sort(ids, {}, [](Id id) { return static_cast<uint32_t>(id); });
    return ids;
}

}  // namespace ossmark
