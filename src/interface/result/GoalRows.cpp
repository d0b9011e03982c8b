#include "interface/result/GoalRows.h"

#include "engine/content/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/profile/Inventory.h"
#include "interface/hud/GoalBoxes.h"
#include "objectives/Conditions.h"
#include "objectives/WinBase.h"

namespace ossmark {
namespace {

using Column = CAREER_DATA::Params;

struct SecondaryColumns {
    Column goal, amount, car;
};

constexpr std::array starColumns{Column::MG_STAR_1, Column::MG_STAR_2, Column::MG_STAR_3};
constexpr std::array secondaryColumns{SecondaryColumns{Column::SECONDARY_1, Column::S1_AMOUNT, Column::S1_CAR},
                                      SecondaryColumns{Column::SECONDARY_2, Column::S2_AMOUNT, Column::S2_CAR}};

const WinVisual& VisualOf(const LevelData& level, Column goal) {
    return *level.GetVisual(level.GetGoal(goal));
}

std::string Amount(const LevelData& level, Column column) {
    return fmt::format("{:.0f}", level.GetFloatValue(column));
}

void ShowProgress(const GoalRow& row, const WinBase& goal, const WinVisual& visual, const CarVisualData* car) {
    row.image->sprite = visual.icon;
    row.count->GetObject().SetActive(!goal.lockedByCar);
    row.count->SetText(goal.GetResultText());
    row.star->SetOn(!goal.lockedByCar && goal.GetStarsCount() > 0);
    if (goal.lockedByCar) {
        row.description->SetText("-- / --");
        row.description->color = row.image->color = {0.5f, 0.5f, 0.5f, 1};
    } else {
        row.description->SetText(car ? goal.FillProgressText(visual.resultTextCar, car->emoji)
                                     : goal.FillProgressText(visual.resultText, std::nullopt));
    }
}

}  // namespace

void GoalRow::Describe(Type<GoalRow>& type) {
    type.Field("image", &GoalRow::image)
        .Field("description", &GoalRow::description)
        .Field("count", &GoalRow::count)
        .Field("star", &GoalRow::star);
}

void ResultConditionsContainer::Describe(Type<ResultConditionsContainer>& type) {
    type.Field("mainImg", &ResultConditionsContainer::mainImg)
        .Field("mainDesc", &ResultConditionsContainer::mainDesc)
        .Field("mainStars", &ResultConditionsContainer::mainStars)
        .Field("mainStarProgress", &ResultConditionsContainer::mainStarProgress)
        .Field("mainStarCounts", &ResultConditionsContainer::mainStarCounts)
        .Field("secondaries", &ResultConditionsContainer::secondaries);
}

void ResultConditionsContainer::Init(const LevelData& level, const Conditions& conditions) {
    InitMain(level, conditions);
    InitSecondary(level, conditions);
}

void ResultConditionsContainer::InitMain(const LevelData& level, const Conditions& conditions) {
    const WinBase& goal = conditions.MainGoal();
    const WinVisual& visual = VisualOf(level, Column::MAIN_GOAL);
    mainImg->sprite = visual.icon;
    mainDesc->SetText(goal.FillProgressText(visual.resultText, std::nullopt));
    for (int i = 0; i < WinBase::STARS_COUNT; ++i) {
        const float from = i == 0 ? 0 : goal.StarValues[i - 1], to = goal.StarValues[i];
        mainStarProgress[i]->SetValue(goal.currentValue >= to ? 1 : InverseLerp(from, to, goal.currentValue));
        mainStars[i]->SetOn(goal.GetStarsCount() > i);
        mainStarCounts[i]->SetText(Amount(level, starColumns[i]));
    }
}

void ResultConditionsContainer::InitSecondary(const LevelData& level, const Conditions& conditions) {
    for (size_t i = 0; i < secondaries.size(); ++i) {
        ShowProgress(secondaries[i], *conditions.WinConditions()[i + 1], VisualOf(level, secondaryColumns[i].goal),
                     level.GetCar(secondaryColumns[i].car));
    }
}

void ConditionsPreviewContainer::Describe(Type<ConditionsPreviewContainer>& type) {
    type.Field("shouldSetupStars", &ConditionsPreviewContainer::shouldSetupStars)
        .Field("mainImg", &ConditionsPreviewContainer::mainImg)
        .Field("mainDesc", &ConditionsPreviewContainer::mainDesc)
        .Field("mainStarCount", &ConditionsPreviewContainer::mainStarCount)
        .Field("mainStars", &ConditionsPreviewContainer::mainStars)
        .Field("secondaries", &ConditionsPreviewContainer::secondaries);
}

void ConditionsPreviewContainer::Init(const LevelData& level) {
    const WinVisual& main = VisualOf(level, Column::MAIN_GOAL);
    mainImg->sprite = main.icon;
    mainDesc->SetText(main.briefingText.text);
    mainStarCount->SetText(fmt::format("{} / {} / {}", Amount(level, starColumns[0]), Amount(level, starColumns[1]),
                                       Amount(level, starColumns[2])));
    for (size_t i = 0; i < secondaries.size(); ++i) {
        const WinVisual& visual = VisualOf(level, secondaryColumns[i].goal);
        const CarVisualData* car = level.GetCar(secondaryColumns[i].car);
        secondaries[i].image->sprite = visual.icon;
        secondaries[i].description->SetText(car ? visual.briefingTextCar.Format(car->emoji) : visual.briefingText.text);
        secondaries[i].count->SetText(Amount(level, secondaryColumns[i].amount));
    }
    secondaries[1].count->GetObject().SetActive(level.GetGoal(Column::SECONDARY_2) !=
                                                CAREER_CONDITIONS::ID::UNTOUCHABLE);
    if (shouldSetupStars) SetupStars(level);
}

void ConditionsPreviewContainer::SetupStars(const LevelData& level) {
    const MissionResult& result = inventory->stars.GetResult(level.mission);
    for (int i = 0; i < WinBase::STARS_COUNT; ++i) mainStars[i]->SetOn(result.Main() > i);
    secondaries[0].star->SetOn(result.Secondary1());
    secondaries[1].star->SetOn(result.Secondary2());
}

}  // namespace ossmark
