/*
 * Fights a crowd of constant size for a fixed number of frames and reports what a frame costs in
 * time, processor time and allocations. A mission is opened as usual, then its objectives are
 * switched off so that it cannot end. Crowding replaces dead enemies each frame while Autopilot
 * drives the car. Warm-up, input and screenshots stay outside the measured span, which holds the
 * refill and one game step.
 */
#include <nlohmann/json.hpp>

#include <ctime>
#include <numeric>

#include "enemies/spawning/EnemyFactory.h"
#include "enemies/unit/EnemyController.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderSystem.h"
#include "objectives/Conditions.h"
#include "playtest/Autopilot.h"
#include "playtest/MissionPlay.h"
#include "support/AllocationCount.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/driving/Car.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/specials/SpecialAttackBase.h"

namespace ossmark {
namespace {

// 3600 frames, a minute at 60 frames per second.
constexpr int battleFrames = 60 * 60;

/// Ten enemies of a typical crowd.
constexpr std::pair<const char*, int> mix[] = {
    {"E_DOG_01", 4}, {"E_DOG_02", 2}, {"E_DOG_01_BIG", 1}, {"E_CHI_01", 2}, {"E_RHY_01", 1}};

/// Keeps a number of enemies alive round the car.
class Crowding {
public:
    Crowding(HeadlessGame& game, int size) : game(game), alive(size) {
        for (const auto& [id, share] : mix) {
            const AssetRef kind{
                game.world.GetContent()
                    .AddTemplate(fmt::format("{{base: Enemies/{}.prefab, components: {{EnemyController: "
                                             "{{spotDistance: 500, runDistance: 500}}}}}}",
                                             id))
                    .name};
            // The dead lie about for a while.
            factory.Create(kind, size * share / 10 + 20, 0);
            // Repeats each kind by its share, which makes ten entries. Slot i takes entry i % 10,
            // so a dead enemy is replaced by one of its own kind.
            kinds.insert(kinds.end(), share, kind);
        }
    }

    void Fill() {
        for (size_t i = 0; i < alive.size(); ++i) {
            if (!alive[i] || alive[i]->Receiver().IsDead()) Spawn(kinds[i % kinds.size()], alive[i]);
        }
    }

private:
    void Spawn(const AssetRef& kind, Ref<EnemyController>& slot) {
        const Vec2 spot = game.world.GetRandom().InsideUnitCircle() * 40.0f;
        // The random spot lies within 40 of the origin. If no walkable place is found within 3 of
        // it, the slot stays empty and the next Fill tries again.
        const auto place = game.world.Get<Navigation>().SamplePosition({spot.x, 0, spot.y}, 3);
        slot = place ? factory.Spawn(kind, 1, *place, Euler(0, 0, 0)) : nullptr;
    }

    HeadlessGame& game;
    EnemyFactory& factory = game.Resolve<EnemyFactory>();
    std::vector<Ref<EnemyController>> alive;
    std::vector<AssetRef> kinds;
};

/// Unlike the time on the wall, it hardly depends on what else the machine is doing.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Mean(const std::vector<double>& values) {
    // The list must not be empty, since its size is the divisor.
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    // For 3600 frames this is index 3564, which leaves 35 slower frames above it.
    return values[values.size() * 99 / 100];
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace

void RunBattle(const PlaytestOptions& options, Report& report) {
    HeadlessGame game({.seed = options.seed});
    OpenMission(game, options);
    game.Run(4);
    // With its objectives the mission loses its waves and its end.
    game.Resolve<Conditions>().GetObject().SetActive(false);
    const auto& car = game.Resolve<CarProvider>().GetCurrentCar()->Require<Car>();
    // Enough health to last through the whole fight, so there is a car in each frame.
    car.health->SetMaxHP(1e7f);

    std::map<DamageType, int> killsBy;
    // Must stay in scope during the fight. It writes to killsBy, which is declared earlier and so
    // outlives it.
    const Subscription counting = EnemyController::OnEnemyDied.Subscribe(
        [&](const EnemyController& enemy) { ++killsBy[enemy.Receiver().deathReason]; });
    Crowding crowding(game, options.enemies);
    Autopilot autopilot(game);
    game.host.drawing = options.render;
    // The first crowd is created and settles before measuring, so its cost does not distort the
    // figures.
    crowding.Fill();
    game.Step(5);

    std::vector<double> milliseconds, busyMilliseconds;
    // Reserved up front because the push_back calls fall between the two allocation counts, where
    // a growing vector would be counted as the game's.
    milliseconds.reserve(battleFrames);
    busyMilliseconds.reserve(battleFrames);
    uint64_t allocations = 0;
    int specials = 0, drawCalls = 0;
    for (int frame = 1; frame <= battleFrames; ++frame) {
        autopilot.Drive();
        const bool wasReady = car.specialAttack->IsReady();
        const uint64_t allocated = AllocationCount();
        const double busy = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        // Inside the measured span, so respawning counts as part of a frame's cost.
        crowding.Fill();
        game.Step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        busyMilliseconds.push_back(ThreadMilliseconds() - busy);
        allocations += AllocationCount() - allocated;
        // A special that was ready before the step and is not after it has been used.
        specials += wasReady && !car.specialAttack->IsReady();
        drawCalls += game.world.Get<RenderSystem>().Statistics().drawCalls;
        // Every 600 frames, named by the second: battle_010, battle_020 and so on up to
        // battle_060.
        if (frame % 600 == 0 && !options.shots.empty())
            TakeShot(game, options, fmt::format("battle_{:03}", frame / 60));
    }

    report["kills_by"] = Report::object();
    for (const auto& [type, kills] : killsBy) report["kills_by"][std::string(EnumName(type))] = kills;
    report["specials"] = specials;
    report["frame_ms_mean"] = Rounded(Mean(milliseconds));
    report["frame_ms_p99"] = Rounded(Percentile99(milliseconds));
    report["main_thread_ms_mean"] = Rounded(Mean(busyMilliseconds));
    report["main_thread_ms_p99"] = Rounded(Percentile99(busyMilliseconds));
    report["allocs_per_frame"] = Rounded(static_cast<double>(allocations) / battleFrames);
    // Frame rate and draw calls are reported only for frames that were drawn.
    if (!options.render) return;
    // A mean of 8 ms gives 125.
    report["fps"] = Rounded(1000 / Mean(milliseconds));
    // Whole-number division, so the mean is rounded down.
    report["draw_calls"] = drawCalls / battleFrames;
}

}  // namespace ossmark
