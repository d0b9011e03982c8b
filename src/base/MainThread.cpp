/*
 * Other threads append work under the mutex; RunPosted swaps the list out and runs it unlocked, so
 * work may post more.
 */
#include "base/MainThread.h"

namespace ossmark {

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(posted);
    }
    for (const auto& work : due) work();
}

}  // namespace ossmark
