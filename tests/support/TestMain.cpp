#include <gtest/gtest.h>

#include "base/Quitting.h"
#include "support/FatalFailures.h"

namespace {

/// Each test is a run of the application of its own, which a quit in another does not end.
class StartsARun : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { ossmark::Quitting::StartRun(); }
};

}  // namespace

/// Every test ends at its first fatal failure, one in a helper that it calls too: its later steps build on it.
int main(int argumentCount, char** arguments) {
    testing::InitGoogleTest(&argumentCount, arguments);
    ossmark::EndEachTestAtItsFirstFatalFailure();
    testing::UnitTest::GetInstance()->listeners().Append(new StartsARun);
    return RUN_ALL_TESTS();
}
