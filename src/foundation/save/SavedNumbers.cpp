/*
 * Takes numbers out of a save's JSON with a range check before each narrowing cast.
 */
#include "foundation/save/SavedNumbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace ossmark {

std::optional<int> AsInt(const SaveObject& value) {
    // The signed pointer also answers for an unsigned number, and reads its bits as signed.
    if (const auto* positive = value.get_ptr<const SaveObject::number_unsigned_t*>()) {
        // A plain cast would turn 4294967295 into -1; here it falls through to none.
        if (std::in_range<int>(*positive)) return static_cast<int>(*positive);
    } else if (const auto* number = value.get_ptr<const SaveObject::number_integer_t*>()) {
        if (std::in_range<int>(*number)) return static_cast<int>(*number);
    }
    return std::nullopt;
}

int IntAt(const SaveObject& object, std::string_view key, int least) {
    const std::optional<int> number = AsInt(object.at(key));
    // The text "5", the fraction 2.5 and, with `least` 0, the number -1 all end here.
    if (!number || *number < least) throw std::invalid_argument(fmt::format("\"{}\" is no whole number in range", key));
    return *number;
}

float FloatAt(const SaveObject& object, std::string_view key) {
    const SaveObject& value = object.at(key);
    // Compared as a double, since casting 1e39 to float would be undefined; a whole number such as
    // 3 passes too.
    if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(value.get<double>());
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no number in range", key));
}

}  // namespace ossmark
