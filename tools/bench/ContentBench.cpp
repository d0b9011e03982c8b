#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/content/Node.h"
#include "harness/HeadlessGame.h"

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

/// A template whose root has as many components as the argument says, found by their numbers.
void ReadManyComponents(benchmark::State& state) {
    HeadlessGame game;
    std::string text = "components: {";
    for (int number = 1; number <= state.range(0); ++number) text += fmt::format("Hover#{}: , ", number);
    text += "}";
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(&game.world.GetContent().AddTemplate(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadManyComponents)->Arg(1'000)->Arg(4'000)->Arg(16'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace ossmark
