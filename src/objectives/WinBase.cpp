/*
 * Keeps a goal's progress, turns it into stars and mirrors it in its HUD box. Conditions sets the
 * targets first and binds the box with SetUI later; subclasses then report progress, and every
 * change goes through ChangeValue.
 */
#include "objectives/WinBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/catalogue/LevelData.h"
#include "interface/hud/GoalBoxes.h"

namespace ossmark {
namespace {

void ShowLocked(const UIWinSecondaryContainer& box) {
    constexpr Color gray{0.5f, 0.5f, 0.5f};
    box.icon->color = gray;
    box.progress->color = gray;
    box.progress->SetText("-- / --");
    box.star->GetObject().SetActive(false);
}

}  // namespace

WinBase& WinBase::SetUpAsMain(const LevelData& level, float star1, float star2, float star3) {
    isMainGoal = true;
    StarValues = {star1, star2, star3};
    // SetUp runs after the targets are stored, so a subclass can replace them, as WinUntouchable
    // does with Goal.
    SetUp(level);
    return *this;
}

WinBase& WinBase::SetUpAsSecondary(const LevelData& level, float target) {
    isMainGoal = false;
    Goal = target;
    SetUp(level);
    return *this;
}

void WinBase::SetUI(const SceneObject& box, const LevelData& level) {
    visual = level.GetVisual(Type);
    if (isMainGoal) {
        winMainContainer = &box.Require<UIWinMainContainer>();
        // The first two stars are placed as fractions of the third. Values of 10, 20 and 40 put
        // them at 0.25 and 0.5, so the third must not be 0.
        winMainContainer->Init(visual->icon, StarValues[0] / StarValues[2], StarValues[1] / StarValues[2]);
    } else {
        winSecondaryContainer = &box.Require<UIWinSecondaryContainer>();
        winSecondaryContainer->icon->sprite = visual->icon;
        if (lockedByCar) ShowLocked(*winSecondaryContainer);
    }
    UpdateGUI();
}

void WinBase::UpdateGUI() {
    // A locked box keeps the grey look from ShowLocked; drawing progress would overwrite it.
    if (lockedByCar) return;
    if (winMainContainer) {
        winMainContainer->SetStarValue(GetStarsCount());
        winMainContainer->SetProgressValue(GetProgressValue(), GetProgressText());
    } else if (winSecondaryContainer) {
        winSecondaryContainer->SetStarActive(GetStarsCount() > 0);
        winSecondaryContainer->SetProgressValue(GetProgressText());
    }
}

void WinBase::ChangeValue(float value) {
    // Once the goal is finished the value stays as the result saw it.
    if (!isFinished) currentValue = value;
    UpdateGUI();
}

int WinBase::GetStarsCount() const {
    if (lockedByCar) return 0;
    if (!isMainGoal) return currentValue >= Goal ? 1 : 0;
    // Counting stops at the first value not reached, so the star values must ascend.
    int stars = 0;
    while (stars < STARS_COUNT && currentValue >= StarValues[stars]) ++stars;
    return stars;
}

float WinBase::Target() const {
    // With 10, 20 and 30, a value of 12 has one star and aims at 20. At three stars the index is
    // held at 2, so the target stays 30.
    return isMainGoal ? StarValues[std::min(GetStarsCount(), STARS_COUNT - 1)] : Goal;
}

std::string WinBase::GetProgressText() const {
    const float target = Target();
    // Rounded down, so that a target never looks reached before it is.
    const float shown = currentValue < target ? std::floor(currentValue) : target;
    return (shown < target ? visual->progressText : visual->progressTextDone).Format(shown, target);
}

std::string WinBase::GetResultText() const {
    return fmt::format("{:.0f}", Target());
}

std::string WinBase::FillProgressText(const LocalizedString& text, const std::optional<std::string>& parameter) const {
    const float shown = std::floor(currentValue);
    return parameter ? text.Format(*parameter, shown) : text.Format(shown);
}

}  // namespace ossmark
