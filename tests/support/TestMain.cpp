#include <gtest/gtest.h>

#include "support/FatalFailures.h"

/// Every test ends at its first fatal failure, one in a helper that it calls too: its later steps build on it.
int main(int argumentCount, char** arguments) {
    testing::InitGoogleTest(&argumentCount, arguments);
    ossmark::EndEachTestAtItsFirstFatalFailure();
    return RUN_ALL_TESTS();
}
