#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "foundation/catalogue/VisualDatabase.h"
#include "playtest/Autopilot.h"
#include "playtest/MissionPlay.h"

// Waiting times and memory of the whole game. Every time lasts until the first frame is on the screen.
namespace ossmark {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// "VmRSS" is what the process holds now, and "VmHWM" its peak.
double Mebibytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == figure + ":") status >> kibibytes;
    }
    return kibibytes / 1024;
}

/// The peak since the last call.
double TakePeak() {
    const double peak = Mebibytes("VmHWM");
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

void Boot(HeadlessGame& game) {
    game.host.drawing = true;
    game.world.OpenScene("Boot");
    if (!game.RunUntil([&] { return game.world.SceneAddress() == "Garage"; })) throw std::runtime_error("No main menu");
}

void ReturnToGarage(HeadlessGame& game) {
    game.world.OpenScene("Garage");
    game.Step();
}

std::vector<CAREER_MISSIONS::ID> Missions(HeadlessGame& game) {
    std::vector<CAREER_MISSIONS::ID> missions;
    for (const auto id : EnumValues<CAREER_MISSIONS::ID>()) {
        if (game.Resolve<VisualDatabase>().FindLevel(id)) missions.push_back(id);
    }
    return missions;
}

/// Half a minute of it, with one frame drawn every five seconds.
void Visit(HeadlessGame& game, CAREER_MISSIONS::ID mission) {
    OpenMission(game, {.mission = mission});
    Autopilot autopilot(game);
    for (int frame = 1; frame <= 30 * 60; ++frame) {
        game.host.drawing = frame % 300 == 0;
        autopilot.Drive();
        game.Step();
    }
}

void StartToMainMenu(benchmark::State& state) {
    std::optional<HeadlessGame> game;
    for ([[maybe_unused]] auto round : state) Boot(game.emplace());
}
BENCHMARK(StartToMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Fifty missions in the career's order, by way of the garage. It comes early, while the process is still fresh.
void Memory(benchmark::State& state) {
    // What earlier benchmarks left behind.
    malloc_trim(0);
    TakePeak();

    HeadlessGame game;
    Boot(game);
    const auto missions = Missions(game);
    size_t played = 0;
    double peakInMission = 0, peakInMenus = TakePeak();
    for ([[maybe_unused]] auto round : state) {
        Visit(game, missions[played++ % missions.size()]);
        peakInMission = std::max(peakInMission, TakePeak());
        ReturnToGarage(game);
        peakInMenus = std::max(peakInMenus, TakePeak());
        if (played == 5 || played == 50) state.counters[fmt::format("MiB_after_{}", played)] = Mebibytes("VmRSS");
    }
    state.counters["MiB_peak_mission"] = peakInMission;
    state.counters["MiB_peak_menus"] = peakInMenus;
}
BENCHMARK(Memory)->Iterations(50)->Unit(benchmark::kMillisecond);

/// Each as the first mission after a start, when nothing of it has been loaded yet.
void LoadMission(benchmark::State& state) {
    std::optional<HeadlessGame> game(std::in_place);
    const auto missions = Missions(*game);
    std::vector<Milliseconds> times;
    while (state.KeepRunningBatch(std::ssize(missions))) {
        for (const auto mission : missions) {
            state.PauseTiming();
            Boot(game.emplace());
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            OpenMission(*game, {.mission = mission});
            times.emplace_back(std::chrono::steady_clock::now() - start);
        }
    }
    const auto slowest = std::ranges::max_element(times);
    state.counters["slowest_ms"] = slowest->count();
    state.SetLabel(std::string(EnumName(missions[slowest - times.begin()])));
}
BENCHMARK(LoadMission)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ossmark
