#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/Files.h"

namespace ossmark {

/// Makes a FIFO with nobody at its other end. Code that waits on it is let go after a few seconds, by an open of
/// both ends that is kept until the end of the watch, so that the test fails rather than hangs.
class FifoWatch {
public:
    explicit FifoWatch(Path fifo);
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    ~FifoWatch();

    /// Whether the watch had to open the FIFO to let someone go.
    [[nodiscard]] bool HadToStepIn();

private:
    void Watch();

    const Path fifo;
    std::mutex mutex;
    std::condition_variable ended;
    bool isOver = false;
    bool steppedIn = false;
    int descriptor = -1;
    std::thread watcher;
};

}  // namespace ossmark
