#include "support/FatalFailures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace ossmark {
namespace {

class FatalFailureEnd final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testThread = std::this_thread::get_id(); }

    /// Google Test has reported the failure by now, and takes this exception for the end of the test.
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.fatally_failed() && std::this_thread::get_id() == testThread)
            throw testing::AssertionException(result);
    }

    // A failure on another thread cannot end the test: it would end that thread.
    std::atomic<std::thread::id> testThread;
};

}  // namespace

void EndEachTestAtItsFirstFatalFailure() {
    testing::UnitTest::GetInstance()->listeners().Append(new FatalFailureEnd);
}

}  // namespace ossmark
