#pragma once

namespace ossmark {

/// From now on a fatal failure on the thread of the running test ends that test there, also when it comes from a
/// function that the test calls: an ASSERT in a helper would otherwise end only the helper, and the test would go on
/// past a step that did not happen.
void EndEachTestAtItsFirstFatalFailure();

}  // namespace ossmark
