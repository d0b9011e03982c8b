/*
 * Opens a mission straight from the options, plays it frame by frame until its result shows, and
 * reads the outcome. RunMission ties these steps together for the command line and adds loading
 * time and a hash of the end state. PlayMission can also be used alone, but the mission's scene
 * must already be open, because it looks up the level and its status at the start.
 */
#include "playtest/MissionPlay.h"

#include <nlohmann/json.hpp>

#include "base/Crypto.h"
#include "enemies/unit/EnemyController.h"
#include "engine/render/RenderSystem.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "interface/menus/Popups.h"
#include "objectives/Conditions.h"
#include "objectives/LevelStatus.h"
#include "playtest/Autopilot.h"
#include "vehicle/damage/Health.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

// Ten seconds at 60 frames a second; the limit below is ten minutes, or 36000 frames.
constexpr int framesPerShot = 600;
constexpr int mostFrames = 60 * 60 * 10;

/// Of positions, hit points and goals.
std::string StateHash(HeadlessGame& game) {
    std::vector<float> state;
    for (const Health* health : game.world.SceneRoot().GetComponentsInChildren<Health>()) {
        const Vec3 position = health->GetObject().Position();
        state.insert(state.end(), {position.x, position.y, position.z, health->GetHP()});
    }
    for (const Ref<WinBase>& goal : game.Resolve<Conditions>().WinConditions()) state.push_back(goal->currentValue);
    // The raw bytes of the floats are hashed, so a difference in the last bit of one position, or
    // another order of the objects, changes the result. The 16 digits kept are the first 8 bytes
    // of the SHA-1.
    return ToHex(Sha1({reinterpret_cast<const uint8_t*>(state.data()), state.size() * sizeof(float)})).substr(0, 16);
}

void ReadResult(HeadlessGame& game, MissionOutcome& outcome) {
    const auto& conditions = game.Resolve<Conditions>();
    outcome.won = conditions.IsWon();
    outcome.health = std::max(0.0f, game.Resolve<CarProvider>().GetCurrentCar()->Require<Health>().GetProgress());
    for (const Ref<WinBase>& goal : conditions.WinConditions()) {
        outcome.stars += goal->GetStarsCount();
        // Rounded down first, as the format alone would show 13.7 of 20 as 14. A main goal is
        // shown against its last star value, the others against their own goal.
        outcome.goals.push_back(fmt::format("{} {:.0f}/{:.0f}{}", EnumName(goal->Type), std::floor(goal->currentValue),
                                            goal->isMainGoal ? goal->StarValues.back() : goal->Goal,
                                            goal->lockedByCar ? " (another car's)" : ""));
    }
}

}  // namespace

void TakeShot(HeadlessGame& game, const PlaytestOptions& options, const std::string& name) {
    // The frame is stepped even without a folder, since PlayMission calls this in place of Step.
    if (options.shots.empty()) return game.Step();
    game.world.Get<RenderSystem>().bestQuality = true;
    game.Screenshot(options.shots / (name + ".png"));
}

void OpenMission(HeadlessGame& game, const PlaytestOptions& options) {
    const LevelData* level = game.Resolve<VisualDatabase>().FindLevel(options.mission);
    if (!level) throw std::runtime_error(fmt::format("{} is not a mission", EnumName(options.mission)));
    game.host.screenSize = options.size;
    Cars& cars = game.Resolve<Inventory>().cars;
    // UnlockCar is tried only for a car that is still locked; if it fails, the level is not
    // touched and the error below is thrown.
    const bool unlocked = cars.IsUnlocked(options.car) || cars.UnlockCar(options.car);
    if (!unlocked || !cars.SetCarLevel(options.car, options.carLevel - 1))
        throw std::runtime_error(fmt::format("{} has no level {}", EnumName(options.car), options.carLevel));
    // Car and mission go into the profile before the scene opens, so that they are in place when
    // it loads.
    game.Resolve<Garage>().SetCurrentCarId(options.car);
    game.Resolve<Career>().GetCurrentSeasonState().currentNodeId = options.mission;
    game.world.OpenScene(level->GetLocationAsset().address);
    game.Step();
}

MissionOutcome PlayMission(HeadlessGame& game, const PlaytestOptions& options) {
    MissionOutcome outcome;
    // Counts for as long as this function runs; it writes to the local outcome, so it must not
    // outlive it.
    const Subscription counting = EnemyController::OnEnemyDied.Subscribe([&](EnemyController&) { ++outcome.kills; });
    const auto& status = game.Resolve<LevelStatus>();
    const std::string_view name = EnumName(game.Resolve<Conditions>().GetCurrentLevelData()->mission);
    // Game time, unlike the wall clock that RunMission uses for loading.
    const double start = game.world.GetTime().now;
    Autopilot autopilot(game);
    // Starts at 1, so neither the popup check nor a picture falls on the first frame.
    for (int frame = 1; status.CurrentState() != LevelStatus::State::Result; ++frame) {
        if (frame > mostFrames) throw std::runtime_error("The mission did not end");
        // Looked for once every 60 frames, in an idle run as well.
        if (frame % 60 == 0 && game.world.FindComponent<PopupTutorialPerks>()) game.TapKey("Escape");
        if (!options.idle) autopilot.Drive();
        if (frame % framesPerShot == 0) {
            TakeShot(game, options, fmt::format("{}_{:03}", name, frame / 60));
        } else {
            game.Step();
        }
    }
    // The last stick and trigger values would otherwise stay in force after the autopilot has
    // stopped.
    game.host.Send(ControlEvent{"Gamepad/LeftStick", {0, 0}});
    game.host.Send(ControlEvent{"Gamepad/RightTrigger", {0, 0}});
    outcome.seconds = game.world.GetTime().now - start;
    ReadResult(game, outcome);
    return outcome;
}

void RunMission(const PlaytestOptions& options, Report& report) {
    HeadlessGame game({.seed = options.seed});
    const auto start = std::chrono::steady_clock::now();
    OpenMission(game, options);
    const std::chrono::duration<double, std::milli> loading = std::chrono::steady_clock::now() - start;

    const MissionOutcome outcome = PlayMission(game, options);
    report["won"] = outcome.won;
    report["stars"] = outcome.stars;
    // To a tenth: 83.46 becomes 835 / 10 = 83.5.
    report["seconds"] = std::round(outcome.seconds * 10) / 10;
    report["kills"] = outcome.kills;
    report["health_percent"] = RoundToInt(outcome.health * 100);
    report["goals"] = outcome.goals;
    report["load_ms"] = std::round(loading.count());
    // Taken before the extra frames below, which may move things on.
    report["state_hash"] = StateHash(game);
    game.Run(4);
    TakeShot(game, options, fmt::format("{}_result", EnumName(options.mission)));
}

}  // namespace ossmark
