/*
 * Shows a statistic as a number and a bar, with an optional second bar for the value after an
 * upgrade. The number is the raw value, while both fills are shares of maxStatValue, which must
 * not be 0.
 */
#include "interface/garage/GarageDualStatBar.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace ossmark {

void GarageDualStatBar::Describe(Type<GarageDualStatBar>& type) {
    type.Field("statValue", &GarageDualStatBar::statValue)
        .Field("valueBar", &GarageDualStatBar::valueBar)
        .Field("upgradeBar", &GarageDualStatBar::upgradeBar)
        .Field("maxStatValue", &GarageDualStatBar::maxStatValue)
        .Field("upgradeMultiplier", &GarageDualStatBar::upgradeMultiplier);
}

void GarageDualStatBar::Setup(float current, float upgrade) {
    statValue->SetText(fmt::format("{}", current));
    valueBar->fill = Clamp01(current / maxStatValue);
    if (!upgradeBar) return;
    // Only the gain is multiplied: 50 going to 60 with a multiplier of 2 and a maximum of 100
    // fills 0.7, not 0.6.
    if (upgrade > 0) upgradeBar->fill = Clamp01((current + (upgrade - current) * upgradeMultiplier) / maxStatValue);
    upgradeBar->GetObject().SetActive(upgrade > 0);
}

}  // namespace ossmark
