/*
 * Shows coins and stars and keeps them current through events, while TopBarHolder moves the one
 * shared bar between screens.
 */
#include "interface/framework/TopBar.h"

#include "engine/content/Type.h"
#include "engine/ui/Text.h"
#include "foundation/profile/Inventory.h"
#include "interface/framework/UIService.h"

namespace ossmark {

void TopBar::Describe(Type<TopBar>& type) {
    type.Field("coins", &TopBar::coins).Field("stars", &TopBar::stars);
}

void TopBar::Construct(Inventory& injected) {
    inventory = &injected;
    Listen(inventory->currencies.onScAmountChanged, &TopBar::OnScChanged);
    Listen(MissionResult::OnStarsChanged, &TopBar::UpdateStars);
}

// The events report changes, so the starting amounts are put in here.
void TopBar::OnFirstFrame() {
    UpdateCurrencies();
    UpdateStars();
}

void TopBar::UpdateCurrencies() {
    OnScChanged(inventory->currencies.Coins());
}

void TopBar::OnScChanged(int amount) {
    coins->SetText(std::to_string(amount));
}

void TopBar::UpdateStars() {
    stars->SetText(std::to_string(inventory->stars.GetStars()));
}

void TopBarHolder::Construct(UIService& service) {
    uiService = &service;
}

void TopBarHolder::OnCreate() {
    uiService->GetTopBar().SetParent(&GetObject(), false);
}

void TopBarHolder::OnDestroy() {
    // If another holder has already taken the bar, this object has no child left and nothing is
    // returned. The test counts children, so the bar must be the holder's one child.
    if (uiService && GetObject().Children().size() == 1) uiService->ReturnTopBar();
}

}  // namespace ossmark
