/*
 * Shows one level in the career: its stars, lock, goal and selection. Setup fills the node from
 * the inventory and the level's data, after OnCreate has connected the toggle. From then on the
 * toggle holds the selection: SetSelected only switches it on, and its change event reaches
 * OnSelectionChange, which tells the season and redraws.
 */
#include "interface/career/CareerLevelNode.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Inventory.h"
#include "interface/career/CareerSeason.h"

namespace ossmark {

void CareerLevelNode::Describe(Type<CareerLevelNode>& type) {
    type.Base<CareerNode>()
        .Field("selector", &CareerLevelNode::selector)
        .Field("bgLocked", &CareerLevelNode::bgLocked)
        .Field("bgDefault", &CareerLevelNode::bgDefault)
        .Field("bgSelected", &CareerLevelNode::bgSelected)
        .Field("filledStars", &CareerLevelNode::filledStars)
        .Field("emptyStars", &CareerLevelNode::emptyStars)
        .Field("numberLock", &CareerLevelNode::numberLock)
        .Field("numberDefault", &CareerLevelNode::numberDefault)
        .Field("lockedStars", &CareerLevelNode::lockedStars)
        .Field("lockedLight", &CareerLevelNode::lockedLight)
        .Field("lockedHeavy", &CareerLevelNode::lockedHeavy)
        .Field("gameModeText", &CareerLevelNode::gameModeText)
        .Field("starsToUnlock", &CareerLevelNode::starsToUnlock)
        .Field("hintStars", &CareerLevelNode::hintStars)
        .Field("titleA", &CareerLevelNode::titleA)
        .Field("titleADefault", &CareerLevelNode::titleADefault)
        .Field("titleALocked", &CareerLevelNode::titleALocked)
        .Field("titleB", &CareerLevelNode::titleB)
        .Field("titleBDefault", &CareerLevelNode::titleBDefault)
        .Field("titleBLocked", &CareerLevelNode::titleBLocked);
}

void CareerLevelNode::OnCreate() {
    // Joins the toggle group found among its parents, which it shares with the other nodes below
    // that group.
    selector->group = GetObject().GetComponentInParent<ToggleGroup>();
    Listen(selector->onValueChanged, &CareerLevelNode::OnSelectionChange);
}

void CareerLevelNode::Setup(CareerSeason& season, NodeState& savedState) {
    CareerNode::Setup(season, savedState);
    // Comes before UpdateVisual because it may switch the state to Claimed, which UpdateVisual
    // reads.
    SetupStars(GetCurrentStars());
    starsToUnlock->SetText(std::to_string(GetUnlockStars()));
    UpdateVisual();
    SetupConditionText();
}

bool CareerLevelNode::IsLocked() const {
    // Waiting for the previous node locks it whatever the stars. Otherwise enough stars override
    // the base class's lock: with 10 needed, 9 leave it locked and 10 open it.
    return IsWaitingForPrevious() || (CareerNode::IsLocked() && inventory->stars.GetStars() < GetUnlockStars());
}

std::string CareerLevelNode::GetHintText() const {
    // Depends on isLockedByCar, which SetupConditionText sets, so the hint is right only after
    // Setup.
    return isLockedByCar ? CareerNode::GetHintText() : hintStars.Format(GetUnlockStars());
}

int CareerLevelNode::GetCurrentStars() const {
    return inventory->stars.GetStars(GetID());
}

void CareerLevelNode::SetSelected() {
    selector->SetOn(true);
}

bool CareerLevelNode::IsSelected() const {
    return selector->IsOn();
}

void CareerLevelNode::OnSelectionChange(bool selected) {
    // The event also comes when the toggle goes off. Only the node switched on reports its id, so
    // one being deselected cannot replace the new choice, but both redraw.
    if (selected) parentSeason->SetSelectedLevelId(GetID());
    UpdateVisual();
}

void CareerLevelNode::SetupStars(int reached) {
    // The two rows complement each other by index: with 2 reached, filled stars 0 and 1 show, and
    // empty ones from 2 on.
    for (int i = 0; const auto& star : filledStars->Children()) star->SetActive(i++ < reached);
    for (int i = 0; const auto& star : emptyStars->Children()) star->SetActive(i++ >= reached);
    if (reached == maxStars) SwitchState(States::Claimed);
}

void CareerLevelNode::SetupConditionText() {
    const LevelData* level = visualDatabase->FindLevel(GetID());
    // For an unknown level the text and lock icons stay as they were.
    if (!level) return;
    const std::string key =
        fmt::format("STR_WIN_CONDITION_{}", EnumName(level->GetGoal(CAREER_DATA::Params::MAIN_GOAL)));
    gameModeText->SetText(GetWorld().GetContent().GetLocalization().Get(key).text);

    const CarVisualData* car = level->GetCar(CAREER_DATA::Params::MG_CAR);
    // A car on the level's main goal replaces the star requirement in the display: the star icon
    // hides and GetHintText uses the base class's hint.
    isLockedByCar = car != nullptr;
    lockedLight->SetActive(car && car->id == CARS_CARS::ID::CAR_LIGHT_1);
    lockedHeavy->SetActive(car && car->id == CARS_CARS::ID::CAR_HEAVY_1);
    lockedStars->SetActive(!car);
}

void CareerLevelNode::UpdateVisual() {
    // Relies on the order of States: anything before Unlocked is drawn as locked.
    const bool looksLocked = State() < States::Unlocked, selected = IsSelected();
    // Asks IsLocked, not looksLocked, so whether the node can be pressed follows the current stars
    // while its look follows the stored state.
    selector->interactable = !IsLocked();
    bgLocked->SetActive(looksLocked);
    bgSelected->SetActive(selected);
    // Shown only when neither of the other two is; those are independent, so a selected node that
    // looks locked shows both.
    bgDefault->SetActive(!selected && !looksLocked);
    claimed->SetActive(!selected && State() == States::Claimed);
    numberLock->SetActive(looksLocked);
    numberDefault->SetActive(!looksLocked);
    // The titles are optional, unlike the other references used here.
    if (titleA) titleA->color = looksLocked ? titleALocked : titleADefault;
    if (titleB) titleB->color = looksLocked ? titleBLocked : titleBDefault;
}

}  // namespace ossmark
