/*
 * Reports the ended wait on stderr and answers 0, the status of success.
 */
#include "harness/QuitEnd.h"

#include <fmt/core.h>

namespace ossmark {

int EndAtQuit(std::string_view tool, const QuitEndedWait& ended) {
    fmt::print(stderr, "{}: {}\n", tool, ended.what());
    return 0;
}

}  // namespace ossmark
