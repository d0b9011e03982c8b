#pragma once

#include <string_view>

#include "base/Files.h"

namespace ossmark {

/// Writes the text as a save's file holds it, sealed with the password: also one that no store would write.
void WriteSealedSave(const Path& file, std::string_view password, std::string_view text);

}  // namespace ossmark
