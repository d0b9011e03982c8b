/*
 * Declares the components through which a tester overwrites what the player owns: an amount with
 * step buttons, a layer for coins and cars, and a reset or fill of the stars. The layer and the
 * star component are handed the inventory through Construct and keep only its address, so it has
 * to outlive them. A change of amount is announced through an event that carries an int.
 */
#pragma once

#include "foundation/sheets/Sheets.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Button;
class Database;
class Inventory;
class Text;

/// An amount with buttons that change it, which goes no lower than zero.
class CheatAmountControlGroup final : public Component {
public:
    static void Describe(Type<CheatAmountControlGroup>& type);

    [[nodiscard]] int Value() const { return paramValue; }
    /// Raises no event.
    void SetValue(int value);
    void AddValue(int amount);

    Event<int> OnValueChanged;

private:
    void OnFirstFrame() override;

    Ref<Button> addBtn;
    Ref<Button> subBtn;
    Ref<Button> add10Btn;
    Ref<Button> add100Btn;
    Ref<Button> resetBtn;
    Ref<Text> text;
    int paramValue = 0;
};

/// Edits the coins, and each car's level, cards and lock.
class CheatInventory final : public UILayerComponent {
public:
    enum class Sections { Cars, Currencies };

    static void Describe(Type<CheatInventory>& type);
    void Construct(Inventory& owned, const Database& database);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Cheats; }
    void ShowSection(Sections section);

private:
    void OnShown() override { InitView(); }
    void InitView();
    void InitCars();
    void InitCarRow(const SceneObject& row, CARS_CARS::ID car);
    void InitCurrencies();
    void OnCardsValueChanged(CARS_CARS::ID car, int value);
    void OnCurrencyValueChanged(int value);
    [[nodiscard]] int Cell(CARS_CARS::ID car, CARS_CARS::Params column) const;

    Ref<Button> carsBtn;
    Ref<SceneObject> carsContent;
    Ref<Button> currenciesBtn;
    Ref<SceneObject> currenciesContent;
    // Null until Construct has run, and owned elsewhere.
    Inventory* inventory = nullptr;
    // Held as const, so the layer can read the tables but any edit has to go through the
    // inventory.
    const Database* DB = nullptr;
};

/// Takes all stars away, or gives them all.
class CheatStars final : public Component {
public:
    static void Describe(Type<CheatStars>& type);
    void Construct(Inventory& owned) { inventory = &owned; }

    void ResetStars();
    void FillAllStars();

private:
    // The label is filled once here.
    void OnFirstFrame() override { ShowCount(); }
    void ShowCount();

    Ref<Text> starsCount;
    Inventory* inventory = nullptr;
};

}  // namespace ossmark
