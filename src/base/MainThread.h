#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ossmark {

/// Work that other threads hand to the main thread, which runs it at the start of its next frame.
class MainThread {
public:
    /// Safe on any thread.
    void Post(std::function<void()> work);

    /// Runs what was posted before the call, in order.
    void RunPosted();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

}  // namespace ossmark
