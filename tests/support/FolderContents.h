#pragma once

#include <map>
#include <string>

#include "base/Files.h"

namespace ossmark {

/// Every file under the folder, by its name there, so that a test can tell that nothing was written.
std::map<std::string, Bytes> Contents(const Path& folder);

}  // namespace ossmark
