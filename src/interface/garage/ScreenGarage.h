#pragma once

#include "engine/content/Localization.h"
#include "foundation/sheets/Sheets.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class ButtonHideOnPress;
class Career;
class CarsDB;
class Database;
class Garage;
class GarageDualStatBar;
class Inventory;
class LevelData;
class PooledObjectList;
class Text;
class TimeGiftUI;
class UIImage;
class VisualDatabase;
struct CarLevelData;
struct UpgradePrice;

/// The car on the stand: what it can do, what its next level costs, and whether it may start the chosen mission.
class ScreenGarage : public UILayerComponent {
public:
    static void Describe(Type<ScreenGarage>& type);
    void Construct(Garage& garage, Inventory& owned, CarsDB& cars, VisualDatabase& visuals, Database& sheets,
                   Career& career);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }
    void Refresh();
    void OnUpgradePressed();
    void OnAbilityPressed() { ShowBriefly(abilityInfoTip); }
    void OnGadgetsPressed() { ShowBriefly(gadgetsLockOverlay); }

protected:
    virtual void UpdateStartButton(bool locked);
    virtual void UpdateRequiredCar();

    Ref<ButtonHideOnPress> startButton;

private:
    void OnEnable() override;
    void OnFirstFrame() override { Refresh(); }
    void ShowLockedOverlay(bool locked, int unlocksAtMission);
    void SetupBars(const CarLevelData& current, const CarLevelData* next);
    void ShowBriefly(const Ref<SceneObject>& tip);
    [[nodiscard]] const LevelData* ChosenLevel() const;
    /// Of the car's next level.
    [[nodiscard]] UpgradePrice PriceOf(CARS_CARS::ID id) const;
    /// The car is the player's, below its top level, and its cards and the coins pay for the next.
    [[nodiscard]] bool CanUpgrade(CARS_CARS::ID id) const;

    Ref<Text> carName;
    Ref<Text> carLevel;
    Ref<GarageDualStatBar> speedBar;
    Ref<GarageDualStatBar> healthBar;
    Ref<GarageDualStatBar> attackBar;
    Ref<GarageDualStatBar> abilityBar;
    Ref<GarageDualStatBar> bumpingBar;
    Ref<SceneObject> cardsSection;
    Ref<UIImage> cardIcon;
    Ref<Text> cardsProgress;
    Ref<UIImage> requiredCarImage;
    Ref<SceneObject> requiredCarBlock;
    Ref<UIImage> recommendedCarImage;
    Ref<SceneObject> recommendedCarBlock;
    Ref<ButtonHideOnPress> upgradeButton;
    Ref<Text> buttonText;
    Ref<PooledObjectList> carLockedOverlay;
    LocalizedString unlockText;
    Ref<TimeGiftUI> timeGiftRect;
    Ref<Text> abilityText;

    // These three are optional.
    Ref<SceneObject> gadgetsLockOverlay;
    Ref<Text> unlockMissionText;
    Ref<SceneObject> abilityInfoTip;

    const Garage* garageInfo = nullptr;
    Inventory* inventory = nullptr;
    const CarsDB* carsDB = nullptr;
    const VisualDatabase* visualDatabase = nullptr;
    const Database* DB = nullptr;
    Career* careerProgress = nullptr;
};

/// The garage without a mission.
class ScreenGarageMain final : public ScreenGarage {
public:
    static void Describe(Type<ScreenGarageMain>& type);

private:
    void UpdateStartButton(bool locked) override;
    void UpdateRequiredCar() override {}
};

}  // namespace ossmark
