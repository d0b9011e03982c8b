/*
 * Plays the whole season in a headless game, from the boot scene to the finish node, by clicking
 * widgets by name. Each round claims prizes on the career screen, chooses a mission, brings the
 * cars up to level in the garage, plays through PlayMission and clicks back to the career screen.
 * The profile objects are held by reference and read again after the clicks, so each decision
 * rests on what the game has stored. The tries counted per mission steer the choice of both
 * mission and car.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "harness/Hand.h"
#include "interface/career/CareerLevelNode.h"
#include "playtest/MissionPlay.h"

namespace ossmark {
namespace {

using CarId = CARS_CARS::ID;
using Column = CAREER_DATA::Params;

constexpr int mostAttempts = 60;
constexpr int rewardNodes = 6;

/// The car level, from 1, that a mission is balanced for.
int ParLevel(int mission) {
    // The division drops the remainder, so the level rises every three or four missions: 3 gives 1
    // + 9 / 10 = 1, 4 gives 1 + 12 / 10 = 2 and 7 gives 1 + 21 / 10 = 3.
    return 1 + mission * 3 / 10;
}

/// A player who takes the season from the first start to the finish. It reads the profile to decide, and changes it
/// only through the interface. Missions go by their number, from 1.
class SeasonPlayer {
public:
    explicit SeasonPlayer(const PlaytestOptions& options) : options(options), game({.seed = options.seed}) {
        game.host.screenSize = options.size;
        game.world.OpenScene("Boot");
        for (const char* widget : {"Keys/Key2", "Keys/Key7", "Window/Accept", "Window/Ok", "Buttons/Play"})
            hand.Click(widget);
    }

    void Play(Report& report) {
        ClaimPrizes();
        // Defeats count as attempts too, so a season that cannot be won still ends, and the report
        // is filled in either way.
        while (MissionsWon() < std::ssize(levels) && attempts < mostAttempts) {
            Attempt(ChooseMission());
            ClaimPrizes();
        }
        if (MissionsWon() == std::ssize(levels)) {
            hand.Click("Finish/Progress");
            hand.Click("Window/Accept");
        }
        report["finished"] = hand.At("Nodes/Finish").Require<CareerNode>().State() == CareerNodeState::Claimed;
        report["missions_won"] = MissionsWon();
        report["attempts"] = attempts;
        report["stars"] = inventory.stars.GetStars();
        report["upgrades"] = upgrades;
    }

private:
    [[nodiscard]] int MissionsWon() const { return inventory.stars.GetFinishedMissions(); }
    // The profile counts car levels from 0, while ParLevel and the printed line count from 1.
    [[nodiscard]] int LevelOf(CarId car) const { return inventory.cars.GetCarLevel(car) + 1; }
    // Numbers start at 1 and the list at 0; a number outside the list throws.
    [[nodiscard]] const LevelData& Mission(int number) const { return levels.at(number - 1); }

    void Await(const std::string& screen) {
        if (!game.RunUntil([&] { return hand.Shows(screen); })) throw std::runtime_error(screen + " did not come up");
        game.Run(1);
    }

    /// Each reward node only once, though it fills up again.
    void ClaimPrizes() {
        Await("ScreenCareer");
        if (hand.Shows("PopupCarClaim")) hand.Click("Window/Accept");
        const std::string chest = fmt::format("Reward{}/Progress", rewardsClaimed + 1);
        // At most one chest is opened per call, in order: after two claims only Reward3 is looked
        // for. The count is tested first, so nothing is sought past the last node.
        if (rewardsClaimed < rewardNodes && hand.Shows(chest)) {
            hand.Click(chest);
            ++rewardsClaimed;
        }
    }

    /// The next one; or, short of stars or after every second defeat, the least played of those with stars to win.
    int ChooseMission() {
        const int next = MissionsWon() + 1;
        const bool open = !hand.At(fmt::format("Nodes/Mission{}", next)).Require<CareerLevelNode>().IsLocked();
        // If the next mission was also the last one played, it was lost, since a win would have
        // moved `next` on. After its second, fourth or sixth defeat an older mission is replayed;
        // that changes lastMission, so the choice after it returns to `next` if it is open.
        const bool stuck = lastMission == next && tries[next] % 2 == 0;
        if (next == 1 || (open && !stuck)) return next;
        // The lowest tuple wins: false sorts before true, so missions with stars left come first,
        // then few tries, then few stars. The number is negated so that the later of two equals
        // wins, as -6 is less than -4.
        const auto rank = [&](int number) {
            const int stars = inventory.stars.GetStars(Mission(number).mission);
            return std::tuple(stars == MissionResult::MAX_STARS, tries[number], stars, -number);
        };
        int best = 1;
        for (int number = 2; number < next; ++number) best = rank(number) < rank(best) ? number : best;
        return best;
    }

    // The car must be one that the chooser comes round to, as the loop ends only when it is shown.
    // Upgrade therefore turns locked cars away first.
    void ShowCar(CarId car) {
        while (garage.CurrentCarId() != car) hand.Click("Chooser/Next");
    }

    void Upgrade(CarId car, int toLevel) {
        if (!inventory.cars.IsUnlocked(car)) return;
        ShowCar(car);
        // The button's own state tells whether another level can be had, so no price is worked out
        // here.
        while (LevelOf(car) < toLevel && hand.Shows("Sheet/Upgrade") &&
               hand.At("Sheet/Upgrade").Require<Button>().interactable) {
            hand.Click("Sheet/Upgrade");
            ++upgrades;
        }
    }

    /// The car that the mission or one of its goals asks for, or else the first one.
    [[nodiscard]] CarId WantedCar(int number) const {
        // The columns are tried in this order, and a car that is still locked is passed over.
        for (const Column column : {Column::MG_CAR, Column::S1_CAR, Column::S2_CAR}) {
            const CarVisualData* car = Mission(number).GetCar(column);
            if (car && inventory.cars.IsUnlocked(car->id)) return car->id;
        }
        return Cars::startingCar;
    }

    /// Keeps every car up with the season, the wanted one first and a level ahead, and leaves the best choice shown.
    void PrepareCar(int number) {
        const CarId wanted = WantedCar(number);
        // Par follows the season and not the chosen mission, so a replay of an old one still
        // readies the cars for the next.
        const int par = ParLevel(MissionsWon() + 1);
        Upgrade(wanted, par);
        for (const CarId car : EnumValues<CarId>()) Upgrade(car, par);
        // Each earlier try raises the target: with par 2 and two tries behind it, the wanted car
        // aims for 2 + 1 + 2 = 5.
        Upgrade(wanted, par + 1 + tries[number]);
        // One level under par will do: mission 7 has par 3, so level 2 fits. After an odd number
        // of tries the strongest car takes over, unless the mission names a car in MG_CAR.
        const bool fit = LevelOf(wanted) >= ParLevel(number) - 1 && tries[number] % 2 == 0;
        // Locked cars rate 0, below any unlocked car of level 1 or more, so the maximum passes
        // them over.
        const auto level = [this](CarId car) { return inventory.cars.IsUnlocked(car) ? LevelOf(car) : 0; };
        ShowCar(fit || Mission(number).GetCar(Column::MG_CAR) ? wanted
                                                              : std::ranges::max(EnumValues<CarId>(), {}, level));
    }

    void Attempt(int number) {
        hand.Click(fmt::format("Mission{}/Selector", number));
        hand.Click("Briefing/Select");
        Await("ScreenGarage");
        PrepareCar(number);
        game.Run(options.shots.empty() ? 0 : 3);
        // The count goes up here, so the picture and the line printed below carry the same number,
        // from 1.
        TakeShot(game, options, fmt::format("Garage_{:02}", ++attempts));
        hand.Click("Start");
        Await("ScreenHUD");
        // Default options are passed and not the run's own, so a `--shots` folder does not reach
        // the mission.
        const MissionOutcome outcome = PlayMission(game, {});
        hand.Click("Continue");
        hand.Click("Next");
        // Wins count as tries as well, which spreads the replays over the older missions.
        ++tries[number];
        lastMission = number;
        fmt::print("{:2} {} {:12} level {:2} {:4} {} stars {:4} coins  {}\n", attempts,
                   EnumName(Mission(number).mission), EnumName(garage.CurrentCarId()), LevelOf(garage.CurrentCarId()),
                   outcome.won ? "won" : "lost", outcome.stars, inventory.currencies.Coins(),
                   fmt::join(outcome.goals, ", "));
        std::fflush(stdout);
    }

    const PlaytestOptions& options;
    // Must stay above the fields that follow: members are initialised in order of declaration, and
    // the hand and the references come from the game.
    HeadlessGame game;
    Hand hand{game};
    Inventory& inventory = game.Resolve<Inventory>();
    const Garage& garage = game.Resolve<Garage>();
    const std::vector<LevelData>& levels = game.Resolve<VisualDatabase>().levels;
    // By mission number; one that was never played reads as 0.
    std::map<int, int> tries;
    int lastMission = 0;
    int attempts = 0;
    int upgrades = 0;
    int rewardsClaimed = 0;
};

}  // namespace

void RunCareer(const PlaytestOptions& options, Report& report) {
    SeasonPlayer(options).Play(report);
}

}  // namespace ossmark
