/*
 * Lets the monkey loose for a given number of frames, over as many launches as its quits make
 * necessary. All launches share one data folder, one random source and one tally, but each builds
 * its own game. In every frame either the monkey or the autopilot acts, the game steps, and the
 * layers on show are noted and checked for a way out. A dead end that lasts throws, which ends the
 * whole run.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Inventory.h"
#include "interface/framework/UILayerComponent.h"
#include "interface/menus/Screens.h"
#include "playtest/Autopilot.h"
#include "playtest/MissionPlay.h"
#include "playtest/Monkey.h"

namespace ossmark {
namespace {

// The chance is one in this many on each frame, so 60000 frames bring about six such quits.
constexpr int meanFramesPerLaunch = 10000;
constexpr int meanFramesPerDrawing = 1000;
constexpr double longestDeadEndSeconds = 8;

struct Tally {
    int frames = 0;
    int launches = 0;
    // A set holds each name once, so repeated visits do not lengthen the report.
    std::set<std::string> screens;
    std::set<std::string> missions;
};

/// One start of the game in the monkey's hands, up to its quit.
class Launch {
public:
    Launch(const PlaytestOptions& options, const Path& dataFolder, Random& random, Tally& tally)
        : options(options), random(random), tally(tally), game(WithCheats(dataFolder, random.Next())) {}

    void Play() {
        game.host.screenSize = options.size;
        // The first launch starts from an empty folder and is left that way; only later ones are
        // granted missions.
        if (tally.launches++ > 0) GrantProgress();
        game.world.OpenScene("Boot");
        // The frames are counted across launches, so the limit holds for the run as a whole.
        for (; tally.frames < options.frames && !game.world.IsQuitting(); ++tally.frames) {
            Act();
            game.host.drawing = OneIn(meanFramesPerDrawing);
            if (OneIn(meanFramesPerLaunch)) game.host.Send(QuitEvent{});
            game.Step();
            Watch();
        }
    }

private:
    static HeadlessOptions WithCheats(const Path& dataFolder, uint64_t seed) {
        HeadlessOptions result{.dataFolder = dataFolder, .seed = seed};
        result.settings.cheats = true;
        return result;
    }

    bool OneIn(int count) { return random.Range(0, count) == 0; }

    /// A monkey wins too seldom to see the later missions and cars.
    void GrantProgress() {
        auto& inventory = game.Resolve<Inventory>();
        // From 0 to 20 missions, always the first ones in the list.
        int missions = random.Range(0, 21);
        for (const LevelData& level : game.Resolve<VisualDatabase>().levels) {
            if (missions-- > 0) inventory.stars.OnMissionEnd(level.mission, 3, true, OneIn(2));
        }
    }

    /// Left to the monkey no mission would last long enough to end, so the autopilot takes turns with it.
    void Act() {
        if (!hud || !hud->IsOnTop()) {
            autopilot.reset();
        } else if (OneIn(autopilot ? 2500 : 150)) {
            autopilot = autopilot ? nullptr : std::make_unique<Autopilot>(game);
        }
        autopilot ? autopilot->Drive() : monkey.Act();
    }

    void Note(UILayerComponent& shown) {
        if (shown.Music() != LayerMusic::Action) return;
        hud = &shown;
        // An autopilot from an earlier mission is dropped, so that the next one is built for the
        // mission now on show.
        autopilot.reset();
        tally.missions.emplace(EnumName(game.Resolve<Career>().GetCurrentSeasonState().currentNodeId));
    }

    void Watch() {
        for (const UILayers layer : EnumValues<UILayers>()) {
            if (const UILayerComponent* top = TopOf(layer)) tally.screens.insert(top->GetObject().name);
        }
        // Real time is used because stopped game time is one of the problems looked for.
        const double now = game.world.GetTime().realNow;
        const std::string_view problem = DeadEnd();
        // Moves on with every frame that has a way out, so only a problem that lasts without a
        // break adds up: one that starts at 100 seconds throws at about 108.
        if (problem.empty()) lastWayOut = now;
        if (now - lastWayOut < longestDeadEndSeconds) return;
        TakeShot(game, options, "DeadEnd");
        throw std::runtime_error(fmt::format("No way out at frame {}: {}", tally.frames, problem));
    }

    [[nodiscard]] std::string_view DeadEnd() const {
        const UILayerComponent* screen = TopOf(UILayers::Screen);
        // Any open popup counts as a way out, even above a loading screen or while time is
        // stopped.
        if (TopOf(UILayers::Popup)) return "";
        if (!screen) return "there is no screen";
        if (dynamic_cast<const LoadingScreen*>(screen)) return "the loading screen stays";
        if (game.world.GetTime().scale == 0 && !TopOf(UILayers::Cheats)) return "time is stopped with no popup";
        return "";
    }

    [[nodiscard]] const UILayerComponent* TopOf(UILayers layer) const {
        const auto shown = ui.GetLayer(layer).Children();
        // The last child is the one on top; if it is hidden, the layer counts as empty.
        return shown.empty() || !shown.back()->IsActive() ? nullptr : shown.back()->GetComponent<UILayerComponent>();
    }

    const PlaytestOptions& options;
    Random& random;
    Tally& tally;
    HeadlessGame game;
    const UIService& ui = game.Resolve<UIService>();
    Monkey monkey{game, random};
    std::unique_ptr<Autopilot> autopilot;
    Ref<UILayerComponent> hud;
    double lastWayOut = 0;
    // Declared last so that it subscribes when the other fields exist and is destroyed before
    // them; Note is then not called on a half-built or half-destroyed launch.
    Subscription noting = UILayerComponent::OnUILayerShown.Subscribe([this](UILayerComponent& shown) { Note(shown); });
};

}  // namespace

void RunMonkey(const PlaytestOptions& options, Report& report) {
    // Declared before the launches, so the folder outlasts them. Each launch is destroyed at the
    // end of its statement, before the next one opens the same folder.
    const TemporaryFolder data;
    Random random(options.seed);
    Tally tally;
    while (tally.frames < options.frames) Launch(options, data.path, random, tally).Play();
    report["frames"] = tally.frames;
    report["launches"] = tally.launches;
    report["screens"] = tally.screens;
    report["missions"] = tally.missions;
}

}  // namespace ossmark
