#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/DateTime.h"

namespace ossmark {

/// ISO 8601 by the wall clock, with its offset: "2026-03-01T10:30:00+02:00".
std::string ToSavedTime(DateTime moment);
/// Throws when the value is no such text.
DateTime FromSavedTime(const nlohmann::ordered_json& value);

}  // namespace ossmark
