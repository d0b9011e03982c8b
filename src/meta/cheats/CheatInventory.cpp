/*
 * Lets a tester change cars, cards, coins and stars through on-screen controls. Each
 * CheatAmountControlGroup keeps a number and raises OnValueChanged when a button moves it, and
 * CheatInventory answers by bringing the inventory to that number. Starting values go in through
 * SetValue, which raises nothing, so filling the view changes no inventory. InitView needs
 * Construct to have run, since every row reads the inventory.
 */
#include "meta/cheats/CheatInventory.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/profile/Inventory.h"
#include "foundation/sheets/Database.h"

namespace ossmark {
namespace {

// Turns a missing child into an error that names the parent and the path, so a changed layout
// fails at once and not later on a null pointer.
SceneObject& Child(const SceneObject& parent, std::string_view path) {
    if (SceneObject* child = parent.Find(path)) return *child;
    throw std::runtime_error(fmt::format("{} has no child \"{}\"", parent.FullName(), path));
}

}  // namespace

void CheatAmountControlGroup::Describe(Type<CheatAmountControlGroup>& type) {
    type.Field("addBtn", &CheatAmountControlGroup::addBtn)
        .Field("subBtn", &CheatAmountControlGroup::subBtn)
        .Field("add10Btn", &CheatAmountControlGroup::add10Btn)
        .Field("add100Btn", &CheatAmountControlGroup::add100Btn)
        .Field("resetBtn", &CheatAmountControlGroup::resetBtn)
        .Field("text", &CheatAmountControlGroup::text);
}

void CheatAmountControlGroup::OnFirstFrame() {
    Listen(addBtn->onClick, [this] { AddValue(1); });
    Listen(add10Btn->onClick, [this] { AddValue(10); });
    Listen(add100Btn->onClick, [this] { AddValue(100); });
    Listen(subBtn->onClick, [this] { AddValue(-1); });
    // Taking away the whole value gives 0 and still goes through AddValue, so listeners hear of
    // the reset. The value is read at the click, not when the listener is set.
    Listen(resetBtn->onClick, [this] { AddValue(-paramValue); });
}

// Changes the number and its text without raising the event, so a listener may call it to correct
// the value without being called again.
void CheatAmountControlGroup::SetValue(int value) {
    paramValue = value;
    text->SetText(std::to_string(value));
}

void CheatAmountControlGroup::AddValue(int amount) {
    // Stops at 0: with a value of 0, the minus button leaves 0. The event is raised even then.
    SetValue(std::max(0, paramValue + amount));
    OnValueChanged.Raise(Value());
}

void CheatInventory::Describe(Type<CheatInventory>& type) {
    type.Base<UILayerComponent>()
        .Field("carsBtn", &CheatInventory::carsBtn)
        .Field("carsContent", &CheatInventory::carsContent)
        .Field("currenciesBtn", &CheatInventory::currenciesBtn)
        .Field("currenciesContent", &CheatInventory::currenciesContent);
}

void CheatInventory::Construct(Inventory& owned, const Database& database) {
    inventory = &owned;
    DB = &database;
}

void CheatInventory::InitView() {
    InitCars();
    InitCurrencies();
    ShowSection(Sections::Currencies);
    Listen(carsBtn->onClick, [this] { ShowSection(Sections::Cars); });
    Listen(currenciesBtn->onClick, [this] { ShowSection(Sections::Currencies); });
}

// Sets both sections on each call, so exactly one of them is active afterwards.
void CheatInventory::ShowSection(Sections section) {
    carsContent->SetActive(section == Sections::Cars);
    currenciesContent->SetActive(section == Sections::Currencies);
}

void CheatInventory::InitCars() {
    SceneObject& container = Child(*carsContent, "cars_container");
    SceneObject& rowTemplate = *container.Children().front();
    // The first child serves as the pattern for all rows. It is taken out of the container before
    // copying, so that only the copies remain there, and is destroyed once the last row exists.
    rowTemplate.SetParent(nullptr, false);
    for (const CARS_CARS::ID car : EnumValues<CARS_CARS::ID>()) {
        SceneObject& row = GetWorld().Instantiate(rowTemplate, &container);
        row.name = EnumName(car);
        InitCarRow(row, car);
    }
    rowTemplate.Destroy();
}

// Fills one car's row and ties its controls to the inventory. The listeners keep references to the
// controls, so the controls have to live as long as the listeners do.
void CheatInventory::InitCarRow(const SceneObject& row, CARS_CARS::ID car) {
    Child(row, "ID").Require<Text>().SetText(EnumName(car));

    auto& level = Child(row, "Lvl").Require<CheatAmountControlGroup>();
    level.SetValue(inventory->cars.GetCarLevel(car));
    Listen(level.OnValueChanged, [this, car, &level](int value) {
        // Levels count from 0, so the highest is one below the LEVELS cell. With 5 levels, going
        // from 2 by +10 asks for 12 and is cut to 4. The outer max keeps the result at 0 even if
        // the cell holds 0.
        level.SetValue(std::max(0, std::min(value, Cell(car, CARS_CARS::Params::LEVELS) - 1)));
        // When the inventory refuses the level, the control goes back to the one it really has.
        if (!inventory->cars.SetCarLevel(car, level.Value())) level.SetValue(inventory->cars.GetCarLevel(car));
    });

    auto& cards = Child(row, "Cards").Require<CheatAmountControlGroup>();
    cards.SetValue(inventory->cars.GetCarCards(car));
    Listen(cards.OnValueChanged, [this, car](int value) { OnCardsValueChanged(car, value); });

    auto& unlocked = Child(row, "LockToggle").Require<Toggle>();
    unlocked.SetOnWithoutNotify(inventory->cars.IsUnlocked(car));
    Listen(unlocked.onValueChanged, [this, car, &unlocked](bool) {
        // A car once unlocked stays so, whatever the toggle is set to.
        std::ignore = inventory->cars.UnlockCar(car);
        unlocked.SetOnWithoutNotify(true);
    });
}

// Turns the wanted total into a difference from what is owned now. With 30 cards, a wanted 40 adds
// 10 and a wanted 20 spends 10; an equal total spends 0.
void CheatInventory::OnCardsValueChanged(CARS_CARS::ID car, int value) {
    const int count = inventory->cars.GetCarCards(car);
    if (count < value) {
        inventory->cars.AddCarCards(car, value - count, IncomeSource::Cheats, IncomeCriteria::Cheats);
    } else {
        const auto criteria = static_cast<ItemName>(Cell(car, CARS_CARS::Params::UNLOCKSATMISSION));
        // The amounts are kept at zero or above, so this spends no more than there is.
        std::ignore = inventory->cars.ConsumeCards(car, count - value, SpendAction::Cheats, criteria);
    }
}

void CheatInventory::InitCurrencies() {
    auto& coins = Child(*currenciesContent, "coinsgroup/Coins").Require<CheatAmountControlGroup>();
    coins.SetValue(inventory->currencies.Coins());
    Listen(coins.OnValueChanged, &CheatInventory::OnCurrencyValueChanged);
}

void CheatInventory::OnCurrencyValueChanged(int value) {
    // Read afresh on each change, so the difference is right even if coins were earned or spent
    // since the view was filled.
    const int balance = inventory->currencies.Coins();
    if (balance < value) {
        inventory->currencies.AddCoinsAmount(value - balance, IncomeSource::Cheats, IncomeCriteria::Cheats);
    } else {
        // The amounts are kept at zero or above, so this spends no more than there is.
        std::ignore = inventory->currencies.ConsumeCoins(balance - value, SpendAction::Cheats, ItemName::Coin);
    }
}

int CheatInventory::Cell(CARS_CARS::ID car, CARS_CARS::Params column) const {
    return DB->GetSheet(DBList::DB::cars_cars).GetIntValue(car, column);
}

void CheatStars::Describe(Type<CheatStars>& type) {
    type.Field("starsCount", &CheatStars::starsCount)
        .Operation("ResetStars", &CheatStars::ResetStars)
        .Operation("FillAllStars", &CheatStars::FillAllStars);
}

void CheatStars::ResetStars() {
    inventory->stars.FirstLaunch();
    ShowCount();
}

void CheatStars::FillAllStars() {
    for (const CAREER_MISSIONS::ID node : EnumValues<CAREER_MISSIONS::ID>()) {
        // Only missions whose names begin with this prefix are completed; other entries of the
        // enum are passed over.
        if (EnumName(node).starts_with("S_01_M_")) inventory->stars.OnCheatMissionEnd(node);
    }
    ShowCount();
}

// Asks the inventory for the total again, so it has to follow any change to the stars.
void CheatStars::ShowCount() {
    starsCount->SetText(std::to_string(inventory->stars.GetStars()));
}

}  // namespace ossmark
