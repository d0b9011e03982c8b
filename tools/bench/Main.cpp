/*
 * Runs the registered benchmarks, returning 1 for an unknown argument and leaving the exit code to
 * EndAtQuit when a quit ends a wait.
 */
#include <benchmark/benchmark.h>

#include "harness/QuitEnd.h"

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return 1;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const ossmark::QuitEndedWait& ended) {
        return ossmark::EndAtQuit("ossmark-bench", ended);
    }
    benchmark::Shutdown();
    return 0;
}
