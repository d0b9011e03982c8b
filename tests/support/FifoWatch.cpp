/*
 * Runs a thread that sleeps on a condition variable until the destructor ends the watch or five
 * seconds pass.
 */
#include "FifoWatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

namespace ossmark {

FifoWatch::FifoWatch(Path fifo) : fifo(std::move(fifo)) {
    if (mkfifo(this->fifo.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + this->fifo.string());
    }
    // Started last, once the FIFO exists.
    watcher = std::thread([this] { Watch(); });
}

FifoWatch::~FifoWatch() {
    {
        const std::scoped_lock lock(mutex);
        isOver = true;
    }
    ended.notify_one();
    // After the join nobody else touches the descriptor.
    watcher.join();
    if (descriptor >= 0) close(descriptor);
}

bool FifoWatch::HadToStepIn() {
    const std::scoped_lock lock(mutex);
    return steppedIn;
}

void FifoWatch::Watch() {
    std::unique_lock lock(mutex);
    if (ended.wait_for(lock, std::chrono::seconds(5), [this] { return isOver; })) return;
    steppedIn = true;
    // Opening for both reading and writing needs no peer, and supplies whichever end a blocked
    // open awaits.
    descriptor = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace ossmark
