/*
 * Clicks through the interface of a headless game and throws when an expected screen does not come
 * up or, after a peek, does not go away. A walk is one Tour, and so one game, on which a list of
 * legs runs in order. Arrive has to come first, because it leads from the boot scene to the main
 * menu where the other legs begin. The set of seen screens belongs to RunTour and outlives both
 * walks, so a screen gets one picture and one entry in the report however often it comes up.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Inventory.h"
#include "harness/Hand.h"
#include "interface/framework/UILayerComponent.h"
#include "playtest/Autopilot.h"
#include "playtest/MissionPlay.h"

namespace ossmark {
namespace {

using namespace std::chrono_literals;

/// A new player's way through the interface. Each leg starts and ends on the main menu.
class Tour {
public:
    Tour(const PlaytestOptions& options, bool cheats, std::set<std::string>& seen)
        : options(options), seen(seen), game(Options(options.seed, cheats)) {
        // Set before the first scene opens, so that the boot scene already finds this size.
        game.host.screenSize = options.size;
        game.world.OpenScene("Boot");
    }

    void Arrive() {
        Click({"Keys/Key2", "Keys/Key7"});
        See("PopupAgeGate");
        Visit("Window/Accept", "PopupTutorialFirstTime");
        Visit("Window/Ok", "ScreenMainMenu");
    }

    void BrowseMenu() {
        Peek("Tools/Options", "PopupOptions", "Window/Close");
        Peek("Tools/HowToPlay", "PopupTutorial", "Window/Ok");
        Peek("Tools/Credits", "PopupCredits", "Window/Close");
        Peek("Buttons/Garage", "ScreenGarageMain", "Header/Back");
        // More than a whole day passes on the host's clock before the tasks and the gift are
        // opened.
        game.host.GetClock().Advance(25h);
        Peek("Buttons/Tasks", "ScreenTasks", "Header/Back");
        Peek("Corner/Gift", "PopupTimeRewardClaim", "Window/Accept");
    }

    void WinFirstMission() {
        Click({"Buttons/Play", "Briefing/Select"});
        See("ScreenGarage");
        hand.Click("Start");
        See("ScreenLoading", 1);
        // Only waits. See would enter the screen as seen here, and the picture after 20 seconds of
        // driving would then be skipped.
        Await("ScreenHUD");
        Drive(20);
        // The screen has been up during the whole drive, so it needs no time to settle.
        See("ScreenHUD", 0);
        Visit("ScreenHUD/Pause", "PopupPause");
        Peek("Buttons/Quit", "PopupQuit", "Window/Stay");
        hand.Click("Buttons/Resume");
        PlayMission(game, {});
        See("PopupResult", 4);
        Visit("Continue", "PopupResultTake");
        hand.Click("Next");
        See("ScreenLoadingMainMenu", 0);
        hand.Click("Header/Back");
    }

    void QuitSecondMission() {
        Click({"Buttons/Play", "Mission2/Selector", "Briefing/Select", "Start"});
        See("PopupTutorialPerks");
        Click({"Window/Ok", "ScreenHUD/Pause", "Buttons/Quit", "Window/Quit", "Header/Back"});
    }

    void ClaimPrizes() {
        GrantStars(4);
        Peek("Buttons/Play", "PopupCarClaim", "Window/Accept");
        See("ScreenCareer");
        Peek("Tools/Garage", "FromCareer", "Header/Back");
        hand.Click("Header/Back");
        // Counts from the first level again, so the four missions granted above are ended a second
        // time along with the next sixteen, if there are as many levels.
        GrantStars(20);
        Click({"Buttons/Play", "Window/Accept"});
        Peek("Finish/Progress", "PopupFinishClaim", "Window/Accept");
        hand.Click("Header/Back");
        Await("ScreenMainMenu");
    }

    void BrowseCheats() {
        Visit("Cheats/Panel", "CheatMain");
        Peek("Actions/Inventory", "CheatInventory", "Window/Close");
        hand.Click("Window/Close");
        Peek("Cheats/Camera", "CheatScreenShot", "Window/Close");
        Await("ScreenMainMenu");
    }

private:
    static HeadlessOptions Options(uint64_t seed, bool cheats) {
        HeadlessOptions result{.seed = seed};
        result.settings.cheats = cheats;
        return result;
    }

    void Click(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) hand.Click(widget);
    }

    void Await(const std::string& screen) {
        // The screen must be showing before its layer is looked up, hence the order of the two
        // tests. One that is covered by another layer does not count as up. The exception ends the
        // whole tour.
        if (!game.RunUntil([&] { return hand.Shows(screen) && hand.At(screen).Require<UILayerComponent>().IsOnTop(); }))
            throw std::runtime_error(screen + " did not come up");
    }

    /// Takes its picture, the first time, once it has had the time to move into place.
    void See(const std::string& screen, float settleSeconds = 1.5f) {
        Await(screen);
        // This time is played on every call, also when the picture has been taken before.
        game.Run(settleSeconds);
        if (seen.insert(screen).second) TakeShot(game, options, screen);
    }

    void Visit(std::string_view opener, const std::string& screen) {
        hand.Click(opener);
        See(screen);
    }

    void Peek(std::string_view opener, const std::string& screen, std::string_view wayBack) {
        Visit(opener, screen);
        hand.Click(wayBack);
        // Waits until the screen is gone, so that the next click of the leg does not come while it
        // is still closing.
        if (!game.RunUntil([&] { return !hand.Shows(screen); })) throw std::runtime_error(screen + " did not close");
    }

    void Drive(int seconds) {
        Autopilot autopilot(game);
        // Counts 60 steps to a second, so 20 seconds are 1200 steps. The autopilot acts before
        // each step, and it lasts only for this call.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            autopilot.Drive();
            game.Step();
        }
    }

    void GrantStars(int missions) {
        for (const LevelData& level : game.Resolve<VisualDatabase>().levels) {
            // The count falls with each level: with 4, the first four levels pass the test and the
            // rest are skipped. With fewer levels than asked for, all of them are ended.
            if (missions-- > 0) game.Resolve<Inventory>().stars.OnMissionEnd(level.mission, 3, true, true);
        }
    }

    // Both references point at objects of the caller, which must outlive the tour.
    const PlaytestOptions& options;
    std::set<std::string>& seen;
    HeadlessGame game;
    // Stays below the game, because members are built in the order of their declaration and the
    // hand is made from the game.
    Hand hand{game};
};

}  // namespace

void RunTour(const PlaytestOptions& options, Report& report) {
    std::set<std::string> seen;
    const auto walk = [&](bool cheats, std::initializer_list<void (Tour::*)()> legs) {
        // The cheats setting is fixed when the game is built, so each walk needs a new Tour and
        // has to arrive afresh.
        Tour tour(options, cheats, seen);
        for (const auto leg : legs) (tour.*leg)();
    };
    walk(false,
         {&Tour::Arrive, &Tour::BrowseMenu, &Tour::WinFirstMission, &Tour::QuitSecondMission, &Tour::ClaimPrizes});
    walk(true, {&Tour::Arrive, &Tour::BrowseCheats});
    // Reached only when both walks succeed. The set is sorted, so the names are listed by spelling
    // and not in the order of the visit.
    report["screens"] = seen;
    report["count"] = seen.size();
}

}  // namespace ossmark
