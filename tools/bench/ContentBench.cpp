#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/content/Node.h"

// Reading content and settings files, whose cost follows their size.
namespace ossmark {
namespace {

/// A map of as many keys as the argument says.
void ReadManyKeys(benchmark::State& state) {
    std::string text;
    for (int key = 0; key < state.range(0); ++key) text += fmt::format("key{}: {}\n", key, key);
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(Node::Parse(text, "Keys.yaml"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadManyKeys)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace ossmark
