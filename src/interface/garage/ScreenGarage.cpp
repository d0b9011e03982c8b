/*
 * Fills the garage screen for the current car. Refresh is the single path for this: it runs on the
 * first frame, when the car changes and after a successful upgrade, and it rebuilds the view from
 * the inventory, the car tables and the card catalogue. The mission chosen in the career then
 * decides the start button and the car hints. These two steps are virtual, so the garage without a
 * mission replaces them and keeps the rest.
 */
#include "interface/garage/ScreenGarage.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Career.h"
#include "foundation/profile/Garage.h"
#include "foundation/profile/Inventory.h"
#include "foundation/sheets/Database.h"
#include "interface/framework/Widgets.h"
#include "interface/garage/GarageDualStatBar.h"
#include "meta/gift/TimeGiftUI.h"
#include "vehicle/effects/PooledObjectList.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/registry/CarsDB.h"

namespace ossmark {
namespace {

constexpr float tipSeconds = 3;

}  // namespace

void ScreenGarage::Describe(Type<ScreenGarage>& type) {
    type.Base<UILayerComponent>()
        .Field("carName", &ScreenGarage::carName)
        .Field("carLevel", &ScreenGarage::carLevel)
        .Field("speedBar", &ScreenGarage::speedBar)
        .Field("healthBar", &ScreenGarage::healthBar)
        .Field("attackBar", &ScreenGarage::attackBar)
        .Field("abilityBar", &ScreenGarage::abilityBar)
        .Field("bumpingBar", &ScreenGarage::bumpingBar)
        .Field("cardsSection", &ScreenGarage::cardsSection)
        .Field("cardIcon", &ScreenGarage::cardIcon)
        .Field("cardsProgress", &ScreenGarage::cardsProgress)
        .Field("requiredCarImage", &ScreenGarage::requiredCarImage)
        .Field("requiredCarBlock", &ScreenGarage::requiredCarBlock)
        .Field("recommendedCarImage", &ScreenGarage::recommendedCarImage)
        .Field("recommendedCarBlock", &ScreenGarage::recommendedCarBlock)
        .Field("upgradeButton", &ScreenGarage::upgradeButton)
        .Field("buttonText", &ScreenGarage::buttonText)
        .Field("gadgetsLockOverlay", &ScreenGarage::gadgetsLockOverlay)
        .Field("carLockedOverlay", &ScreenGarage::carLockedOverlay)
        .Field("unlockMissionText", &ScreenGarage::unlockMissionText)
        .Field("unlockText", &ScreenGarage::unlockText)
        .Field("timeGiftRect", &ScreenGarage::timeGiftRect)
        .Field("startButton", &ScreenGarage::startButton)
        .Field("abilityInfoTip", &ScreenGarage::abilityInfoTip)
        .Field("abilityText", &ScreenGarage::abilityText)
        .Operation("OnUpgradePressed", &ScreenGarage::OnUpgradePressed)
        .Operation("OnAbilityPressed", &ScreenGarage::OnAbilityPressed)
        .Operation("OnGadgetsPressed", &ScreenGarage::OnGadgetsPressed);
}

void ScreenGarage::Construct(Garage& garage, Inventory& owned, CarsDB& cars, VisualDatabase& visuals, Database& sheets,
                             Career& career) {
    // Only pointers are kept, so the objects passed in must outlive the screen.
    garageInfo = &garage;
    inventory = &owned;
    carsDB = &cars;
    visualDatabase = &visuals;
    DB = &sheets;
    careerProgress = &career;
}

void ScreenGarage::OnEnable() {
    // The event's object is ignored and Refresh asks the garage for the car, so the garage must
    // already hold the new id when the event is raised.
    ListenWhileEnabled(CarProvider::OnChanged, [this](SceneObject&) { Refresh(); });
}

void ScreenGarage::Refresh() {
    const CARS_CARS::ID id = garageInfo->CurrentCarId();
    const CarData& car = carsDB->allCarsStats.at(id);
    const CarCardVisual* card = visualDatabase->FindCarCard(id);
    // This check comes before any widget is changed, so a missing card throws without leaving the
    // screen half updated.
    if (!card) throw std::runtime_error(fmt::format("The catalogue has no card for {}", EnumName(id)));

    const int level = inventory->cars.GetCarLevel(id);
    const int cards = inventory->cars.GetCarCards(id);
    const CarLevelData& current = car.levelDatas.at(level);
    const bool locked = !inventory->cars.IsUnlocked(id);
    // Levels count from 0: with a levelsCount of 5 the top level is 4, and the label below shows
    // it as 5.
    const bool belowTop = level < car.levelsCount - 1;
    const bool affordable = CanUpgrade(id);

    ShowLockedOverlay(locked, car.unlocksAtMission);
    timeGiftRect->GetObject().SetActive(false);
    // The next level is looked up only for an affordable upgrade. This relies on CanUpgrade being
    // false at the top level, where there is no entry at level + 1. Otherwise null is passed and
    // the bars show no preview.
    SetupBars(current, affordable ? &car.levelDatas.at(level + 1) : nullptr);

    carName->SetText(card->carName.text);
    carLevel->Format(level + 1);
    cardIcon->sprite = card->carSprite;
    // The cards and coins for the next level are stored with the current level's entry, so both
    // labels read from it.
    cardsProgress->SetText(fmt::format("{}/{}", cards, current.cardsToNextLevel));
    cardsSection->SetActive(belowTop);
    buttonText->SetText(std::to_string(current.currencyToUpgrade));
    abilityText->SetText(card->abilityDescription.text);
    // Too few cards or coins leave the button visible but unresponsive, while a locked car or one
    // at its top level loses the button altogether.
    upgradeButton->interactable = affordable;
    upgradeButton->GetObject().SetActive(belowTop && !locked);

    UpdateStartButton(locked);
    UpdateRequiredCar();
    // A tip opened for the previous car does not stay over the new one.
    if (gadgetsLockOverlay) gadgetsLockOverlay->SetActive(false);
    if (abilityInfoTip) abilityInfoTip->SetActive(false);
}

void ScreenGarage::ShowLockedOverlay(bool locked, int unlocksAtMission) {
    for (const auto& part : carLockedOverlay->objects) part->SetActive(locked);
    if (unlockMissionText) unlockMissionText->SetText(unlockText.Format(unlocksAtMission));
}

void ScreenGarage::SetupBars(const CarLevelData& current, const CarLevelData* next) {
    // The member pointer picks the same statistic from both levels. A null next gives 0, which
    // GarageDualStatBar::Setup takes as no preview.
    const auto setup = [&](GarageDualStatBar& bar, int CarLevelData::*stat) {
        bar.Setup(static_cast<float>(current.*stat), next ? static_cast<float>(next->*stat) : 0);
    };
    setup(*healthBar, &CarLevelData::health);
    setup(*attackBar, &CarLevelData::garagePrimaryDamage);
    setup(*abilityBar, &CarLevelData::garageSpecialDamage);
    setup(*bumpingBar, &CarLevelData::garageBumpDamage);
    // Speed gets no preview, even when the upgrade is affordable.
    speedBar->Setup(static_cast<float>(current.garageSpeed), 0);
}

const LevelData* ScreenGarage::ChosenLevel() const {
    // Null when the catalogue has no level for the current career node, so callers must test it.
    return visualDatabase->FindLevel(careerProgress->GetCurrentSeasonState().currentNodeId);
}

void ScreenGarage::UpdateStartButton(bool locked) {
    // A node equal to the default id counts as no chosen mission, and the button is then hidden.
    startButton->GetObject().SetActive(careerProgress->GetCurrentSeasonState().currentNodeId != CAREER_MISSIONS::ID{});
    if (const LevelData* level = ChosenLevel()) {
        const CarVisualData* required = level->GetCar(CAREER_DATA::Params::MG_CAR);
        // A locked car can never start the level. An unlocked one can if the level demands no car
        // or demands exactly this one.
        startButton->interactable = !locked && (!required || required->id == garageInfo->CurrentCarId());
    }
}

// A required car takes precedence over a recommended one, so at most one of the two hints is
// turned on here.
void ScreenGarage::UpdateRequiredCar() {
    const LevelData* level = ChosenLevel();
    if (!level) return;
    const auto hint = [this](const CarVisualData& car, UIImage& image, SceneObject& block) {
        image.sprite = car.sprite;
        // The hint disappears once the player has that car on the stand.
        block.SetActive(car.id != garageInfo->CurrentCarId());
    };
    if (const CarVisualData* required = level->GetCar(CAREER_DATA::Params::MG_CAR)) {
        hint(*required, *requiredCarImage, *requiredCarBlock);
        recommendedCarBlock->SetActive(false);
        return;
    }
    requiredCarBlock->SetActive(false);
    // The S1 car is preferred, and the S2 car is used only when the level names no S1 car.
    const CarVisualData* recommended = level->GetCar(CAREER_DATA::Params::S1_CAR);
    if (!recommended) recommended = level->GetCar(CAREER_DATA::Params::S2_CAR);
    if (recommended) hint(*recommended, *recommendedCarImage, *recommendedCarBlock);
}

UpgradePrice ScreenGarage::PriceOf(CARS_CARS::ID id) const {
    // Indexed by the car's present level, not the next: a car at level 2 pays what entry 2 asks to
    // reach level 3.
    const CarLevelData& level = carsDB->allCarsStats.at(id).levelDatas.at(inventory->cars.GetCarLevel(id));
    return {.cards = level.cardsToNextLevel, .coins = level.currencyToUpgrade};
}

bool ScreenGarage::CanUpgrade(CARS_CARS::ID id) const {
    return inventory->CanUpgrade(id, PriceOf(id));
}

void ScreenGarage::OnUpgradePressed() {
    const CARS_CARS::ID id = garageInfo->CurrentCarId();
    // The price is worked out anew at the press, from the car and level of that moment. When the
    // upgrade is refused, the screen is left as it was.
    if (inventory->UpgradeCar(id, PriceOf(id))) Refresh();
}

void ScreenGarage::ShowBriefly(const Ref<SceneObject>& tip) {
    // Pressing again while the tip is visible does nothing, so the running delay is not extended.
    if (!tip || tip->IsActiveSelf()) return;
    tip->SetActive(true);
    // The lambda holds its own copy of the reference, because the parameter is gone when the delay
    // ends. It tests the copy again since the tip may have been destroyed in the meantime.
    Delay(tipSeconds, [tip] {
        if (tip) tip->SetActive(false);
    });
}

void ScreenGarageMain::Describe(Type<ScreenGarageMain>& type) {
    type.Base<ScreenGarage>();
}

void ScreenGarageMain::UpdateStartButton(bool /*locked*/) {
    // Refresh calls this through the base class, so the button stays hidden whatever mission the
    // career holds.
    startButton->GetObject().SetActive(false);
}

}  // namespace ossmark
