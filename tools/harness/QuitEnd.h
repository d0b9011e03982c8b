#pragma once

#include <string_view>

#include "base/Quitting.h"

namespace ossmark {

/// How a tool's `main` ends at a wait that a quit ended, as the game's does: it is told, and is no failure. Answers
/// the exit status.
int EndAtQuit(std::string_view tool, const QuitEndedWait& ended);

}  // namespace ossmark
