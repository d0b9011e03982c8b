/*
 * Runs a mission from its catalogue level to its result. The first frame builds the goals and lose
 * conditions from the level's columns, injects them and ties the goals to the HUD. From then on
 * the late frame asks them whether the mission is over, the main goal before the lose conditions.
 * Rewards gather in one list, from coin boosters during play and from the goals at a win, and are
 * paid out as the mission ends. Construct must come before the first frame, which uses the
 * pointers it stores.
 */
#include "objectives/Conditions.h"

#include "engine/content/Type.h"
#include "engine/inject/Container.h"
#include "engine/scene/World.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/sheets/Database.h"
#include "interface/framework/UIFactory.h"
#include "interface/hud/GoalBoxes.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/result/PopupResult.h"
#include "objectives/CountingGoals.h"
#include "objectives/LevelStatus.h"
#include "objectives/LooseConditions.h"
#include "objectives/WinCollect.h"
#include "vehicle/boosters/BoosterBase.h"

namespace ossmark {
namespace {

// Rewards are keyed by plain ints, and ContributeRewards takes an entry for coins only if its key
// equals this one. A car's id must therefore never have the same value.
constexpr int coinsId = static_cast<int>(RESOURCES_RESOURCES::ID::SOFT_CURRENCY);

// AddGoal casts the component made from this type to WinBase without a check, so every type
// returned here has to derive from WinBase. A kind without a case ends in a ContentError that
// names the level.
const TypeInfo& GoalType(CAREER_CONDITIONS::ID id, const LevelData& level) {
    using enum CAREER_CONDITIONS::ID;
    switch (id) {
        case COLLECT: return TypeOf<WinCollect>();
        case DISTANCE: return TypeOf<WinDistance>();
        case KILL_ENEMIES: return TypeOf<WinKillEnemies>();
        case KILL_ENEMY_TYPE: return TypeOf<WinKillEnemyType>();
        case UNTOUCHABLE: return TypeOf<WinUntouchable>();
        case KILL_WEAPON_TYPE: return TypeOf<WinKillWeaponType>();
        case PICKUP_BOOSTER: return TypeOf<WinPickupBooster>();
        case TIME: return TypeOf<WinTime>();
    }
    throw ContentError(fmt::format("Database/career_data.csv: {} has an unknown kind of goal", EnumName(level.data)));
}

}  // namespace

void Conditions::Construct(UIFactory& factory, UIService& ui, const VisualDatabase& visualDatabase,
                           Container& container, Career& career, Inventory& playerInventory, const Garage& garage,
                           const Database& database, LevelStatus& status) {
    uiFactory = &factory;
    uiService = &ui;
    diContainer = &container;
    inventory = &playerInventory;
    garageInfo = &garage;
    DB = &database;
    levelStatus = &status;
    // With no node chosen, the id is the enum's zero value and the mission falls back to
    // S_01_M_01. A level that is not found leaves data null, which is reported in the first frame.
    const CAREER_MISSIONS::ID node = career.GetCurrentSeasonState().currentNodeId;
    data = visualDatabase.FindLevel(node == CAREER_MISSIONS::ID{} ? CAREER_MISSIONS::ID::S_01_M_01 : node);
}

void Conditions::OnFirstFrame() {
    if (!data) throw ContentError("The catalogue has no level for the current mission");
    const auto cell = [this](Column column) { return data->GetFloatValue(column); };
    winConditions[0] =
        &AddGoal(Column::MAIN_GOAL)
             .SetUpAsMain(*data, cell(Column::MG_STAR_1), cell(Column::MG_STAR_2), cell(Column::MG_STAR_3));
    winConditions[1] = &AddGoal(Column::SECONDARY_1).SetUpAsSecondary(*data, cell(Column::S1_AMOUNT));
    winConditions[2] = &AddGoal(Column::SECONDARY_2).SetUpAsSecondary(*data, cell(Column::S2_AMOUNT));
    // The locks have to be set before ShowGoals, because SetUI greys out a locked box once, when
    // it binds the goal to it.
    LockByCar(*winConditions[1], Column::S1_CAR);
    LockByCar(*winConditions[2], Column::S2_CAR);

    looseConditions = {&GetObject().AddComponent<LooseTime>().SetUp(cell(Column::LOOSE_TIME)),
                       &GetObject().AddComponent<LooseDeath>()};
    looseConditions[1]->IsFatal = data->GetIntValue(Column::LOOSE_DEATH) == 1;
    // The goals and lose conditions were added from code just above, so their Construct
    // dependencies are supplied here, before they need the car provider or the UI.
    diContainer->Inject(GetObject());

    ShowGoals();
    // Each coin booster adds one coin. These coins are paid after a lost mission too, since
    // OnLevelEnd contributes the list in both cases.
    boosterCollected = BoosterBase::OnBoosterCollected.Subscribe([this](BOOSTERS_BOOSTERS::ID id) {
        if (id == BOOSTERS_BOOSTERS::ID::CURRENCY) PutReward(coinsId, 1);
    });
}

WinBase& Conditions::AddGoal(Column column) {
    const CAREER_CONDITIONS::ID id = data->GetGoal(column);
    auto& goal = static_cast<WinBase&>(GetObject().AddComponent(GoalType(id, *data)));
    // SetUI looks up the goal's icon and texts by this id, so it must be set before ShowGoals.
    goal.Type = id;
    return goal;
}

void Conditions::LockByCar(WinBase& goal, Column column) const {
    const std::optional<StringHash> car = data->GetHStringValue(column);
    // A goal is locked only if the cell names a required car and that car is not the current one.
    // A locked goal counts no stars and pays no reward.
    goal.lockedByCar = WinVisual::ConditionRequiredCar(car) && car != StringHash(garageInfo->CurrentCarId());
}

void Conditions::ShowGoals() {
    const ScreenHUD& hud = *ScreenHUD::Find(*uiService);
    winConditions[0]->SetUI(hud.winMainUI->GetObject(), *data);
    winConditions[1]->SetUI(hud.winSecondary1UI->GetObject(), *data);
    winConditions[2]->SetUI(hud.winSecondary2UI->GetObject(), *data);
}

void Conditions::OnLateFrame(float) {
    // The result of a mission that is being left would stay up over the next scene.
    if (GetWorld().IsLoadingScene()) return;
    // Nor does it end under a popup that has stopped time, which the result needs in order to appear.
    if (GetTime().scale == 0) return;
    // The main goal is asked first, so a mission whose last star is reached in the same frame as
    // the car's death or the end of the time is won.
    if (MainGoal().ShouldWon()) return Won();
    if (std::ranges::none_of(looseConditions, [](const auto& condition) { return condition->ShouldLoose(); })) return;
    // One star from any goal turns a lose condition into a win. With main targets of 10, 20 and 30
    // and a value of 12 when time runs out, the mission is won with one star.
    if (std::ranges::any_of(winConditions, [](const auto& goal) { return goal->GetStarsCount() > 0; })) return Won();
    OnLevelEnd();
}

void Conditions::Won() {
    isWon = true;
    // The goals' rewards must be in the list before OnLevelEnd, which pays it out and hands this
    // object to the result popup.
    GenerateRewards();
    ContributeStars();
    OnLevelEnd();
}

void Conditions::OnLevelEnd() {
    ContributeRewards();
    // The list has been paid by now, so a booster collected later must not add to it.
    boosterCollected.Reset();
    levelStatus->SwitchState(LevelStatus::State::Result);
    PopupResult& result = *uiFactory->Create<PopupResult>();
    result.Setup(*data, *this);
    result.Show();
    // Switching the object off keeps OnLateFrame from ending the mission a second time. The goals
    // are then frozen, so that events still arriving cannot change the values behind the result.
    GetObject().SetActive(false);
    for (const Ref<WinBase>& goal : winConditions) goal->SetFinished();
}

void Conditions::PutReward(int id, int amount) {
    const auto entry = std::ranges::find(rewards, id, &RewardList::value_type::first);
    (entry == rewards.end() ? rewards.emplace_back(id, 0) : *entry).second += amount;
}

// Each star has its own row of coins and cards, and rows add up. With star values of 10, 20 and 30
// and a progress of 20, the first two rows are paid and the third is not.
void Conditions::GenerateRewards() {
    const WinBase &main = MainGoal(), &first = *winConditions[1], &second = *winConditions[2];
    PutStarReward(main.currentValue, main.StarValues[0], Column::MGS1_COINS, Column::MGS1_CARDS);
    PutStarReward(main.currentValue, main.StarValues[1], Column::MGS2_COINS, Column::MGS2_CARDS);
    PutStarReward(main.currentValue, main.StarValues[2], Column::MGS3_COINS, Column::MGS3_CARDS);
    if (!first.lockedByCar) PutStarReward(first.currentValue, first.Goal, Column::S1_COINS, Column::S1_CARDS);
    if (!second.lockedByCar) PutStarReward(second.currentValue, second.Goal, Column::S2_COINS, Column::S2_CARDS);
}

void Conditions::PutStarReward(float value, float needed, Column coins, Column cards) {
    if (value < needed) return;
    PutReward(coinsId, data->GetIntValue(coins));
    // The car is rolled anew for each row reached, so one mission can pay cards for several cars.
    PutReward(RollCarCardType(), data->GetIntValue(cards));
}

int Conditions::RollCarCardType() {
    std::vector<CARS_CARS::ID> unlocked;
    std::ranges::copy_if(EnumValues<CARS_CARS::ID>(), std::back_inserter(unlocked),
                         [this](CARS_CARS::ID car) { return inventory->cars.IsUnlocked(car); });
    // The random pick needs at least one car to choose from, so without an unlocked one the
    // starting car gets the cards.
    if (unlocked.empty()) return static_cast<int>(Cars::startingCar);
    return static_cast<int>(unlocked[GetRandom().Range(0, static_cast<int>(unlocked.size()))]);
}

// Reached only through Won, so a lost mission reports no stars. The main goal passes its count
// from 0 to 3, each secondary one whether it was met.
void Conditions::ContributeStars() {
    inventory->stars.OnMissionEnd(data->mission, MainGoal().GetStarsCount(), winConditions[1]->GetStarsCount() == 1,
                                  winConditions[2]->GetStarsCount() == 1);
}

void Conditions::ContributeRewards() {
    const auto criteria = static_cast<IncomeCriteria>(
        DB->GetSheet(DBList::DB::career_missions).GetIntValue(data->mission, CAREER_MISSIONS::Params::TRACKING_ID));
    for (const auto& [id, amount] : rewards) {
        if (id == coinsId) {
            inventory->currencies.AddCoinsAmount(amount, IncomeSource::Mission, criteria);
        } else {
            inventory->cars.AddCarCards(static_cast<CARS_CARS::ID>(id), amount, IncomeSource::Mission, criteria);
        }
    }
}

}  // namespace ossmark
