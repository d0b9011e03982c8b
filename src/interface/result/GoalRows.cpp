/*
 * Fills a mission's goal rows, either with the progress so far or with the briefing before play.
 * Both containers take icons and texts from the level's visuals and share the widgets and star
 * lighting of GoalRows. The two column tables tie each row to its cells in the level data, so the
 * order of their entries is the order of the rows. ResultConditionsContainer also needs the live
 * goals from Conditions, while ConditionsPreviewContainer reads earlier stars from the inventory.
 */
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

// The level data columns that describe one secondary goal: which goal it is, its amount, and the
// car it may ask for.
struct SecondaryColumns {
    Column goal, amount, car;
};

// Index 0 belongs to the first star. InitMain uses the same index for the bars and for StarValues,
// so the three must stay in step.
constexpr std::array starColumns{Column::MG_STAR_1, Column::MG_STAR_2, Column::MG_STAR_3};
constexpr std::array secondaryColumns{SecondaryColumns{Column::SECONDARY_1, Column::S1_AMOUNT, Column::S1_CAR},
                                      SecondaryColumns{Column::SECONDARY_2, Column::S2_AMOUNT, Column::S2_CAR}};

// The level must have a visual for the goal, as the pointer is followed without a check.
const WinVisual& VisualOf(const LevelData& level, Column goal) {
    return *level.GetVisual(level.GetGoal(goal));
}

// Formats without decimals, so 1500 becomes "1500" and 2.7 becomes "3".
std::string Amount(const LevelData& level, Column column) {
    return fmt::format("{:.0f}", level.GetFloatValue(column));
}

// Fills one secondary row. A goal locked by its car shows no count, no star and a grey "-- / --"
// in place of its progress. Otherwise the text depends on whether the goal names a car, because
// the car's version of the text also takes that car's emoji.
void ShowProgress(const GoalRows::SecondaryRow& row, const WinBase& goal, const WinVisual& visual,
                  const CarVisualData* car) {
    row.image.sprite = visual.icon;
    row.count.GetObject().SetActive(!goal.lockedByCar);
    row.count.SetText(goal.GetResultText());
    // The lock wins over stars: a locked goal stays unlit even if its star count is above 0.
    row.star.SetOn(!goal.lockedByCar && goal.GetStarsCount() > 0);
    if (goal.lockedByCar) {
        row.description.SetText("-- / --");
        row.description.color = row.image.color = {0.5f, 0.5f, 0.5f, 1};
    } else {
        row.description.SetText(car ? goal.FillProgressText(visual.resultTextCar, car->emoji)
                                    : goal.FillProgressText(visual.resultText, std::nullopt));
    }
}

}  // namespace

void GoalRows::Describe(Type<GoalRows>& type) {
    type.Field("mainImg", &GoalRows::mainImg)
        .Field("mainDesc", &GoalRows::mainDesc)
        .Field("mainStar1", &GoalRows::mainStar1)
        .Field("mainStar2", &GoalRows::mainStar2)
        .Field("mainStar3", &GoalRows::mainStar3)
        .Field("sec1Img", &GoalRows::sec1Img)
        .Field("sec1Desc", &GoalRows::sec1Desc)
        .Field("sec1count", &GoalRows::sec1count)
        .Field("sec1Star", &GoalRows::sec1Star)
        .Field("sec2Img", &GoalRows::sec2Img)
        .Field("sec2Desc", &GoalRows::sec2Desc)
        .Field("sec2count", &GoalRows::sec2count)
        .Field("sec2Star", &GoalRows::sec2Star);
}

// Bundles the loose widget fields into two rows, so that callers can loop over them by index. The
// rows hold references, so all eight widgets must be set before the call, and writing to a row
// changes the widgets themselves.
std::array<GoalRows::SecondaryRow, 2> GoalRows::Secondaries() const {
    return {{{*sec1Img, *sec1Desc, *sec1count, *sec1Star}, {*sec2Img, *sec2Desc, *sec2count, *sec2Star}}};
}

// Lights stars from the left and unlights the rest: a count of 2 gives on, on, off. Each star is
// set either way, so a repeated call with a lower count is shown correctly.
void GoalRows::ShowMainStars(int count) const {
    mainStar1->SetOn(count > 0);
    mainStar2->SetOn(count > 1);
    mainStar3->SetOn(count > 2);
}

void ResultConditionsContainer::Describe(Type<ResultConditionsContainer>& type) {
    type.Base<GoalRows>()
        .Field("mainStar1Progress", &ResultConditionsContainer::mainStar1Progress)
        .Field("mainStar2Progress", &ResultConditionsContainer::mainStar2Progress)
        .Field("mainStar3Progress", &ResultConditionsContainer::mainStar3Progress)
        .Field("mainStar1count", &ResultConditionsContainer::mainStar1count)
        .Field("mainStar2count", &ResultConditionsContainer::mainStar2count)
        .Field("mainStar3count", &ResultConditionsContainer::mainStar3count);
}

// Can be called again to refresh the rows, as PopupPause does each time it is shown.
void ResultConditionsContainer::Init(const LevelData& level, const Conditions& conditions) {
    InitMain(level, conditions);
    InitSecondary(level, conditions);
}

void ResultConditionsContainer::InitMain(const LevelData& level, const Conditions& conditions) {
    const WinBase& goal = conditions.MainGoal();
    const WinVisual& visual = VisualOf(level, Column::MAIN_GOAL);
    mainImg->sprite = visual.icon;
    mainDesc->SetText(goal.FillProgressText(visual.resultText, std::nullopt));
    ShowMainStars(goal.GetStarsCount());
    const std::array bars{mainStar1Progress, mainStar2Progress, mainStar3Progress};
    const std::array counts{mainStar1count, mainStar2count, mainStar3count};
    // Each bar covers only the stretch between the previous star's value and its own. With star
    // values 10, 20 and 30 and a current value of 15, the first bar is full and the second runs
    // from 10 to 20, so it stands at 0.5.
    for (int i = 0; i < WinBase::STARS_COUNT; ++i) {
        const float from = i == 0 ? 0 : goal.StarValues[i - 1], to = goal.StarValues[i];
        bars[i]->SetValue(goal.currentValue >= to ? 1 : InverseLerp(from, to, goal.currentValue));
        counts[i]->SetText(Amount(level, starColumns[i]));
    }
}

void ResultConditionsContainer::InitSecondary(const LevelData& level, const Conditions& conditions) {
    const auto secondaries = Secondaries();
    for (size_t i = 0; i < secondaries.size(); ++i) {
        // The secondary goals sit at places 1 and 2 of the win conditions, hence the shift by one.
        // Both entries must exist, as they are followed without a check.
        ShowProgress(secondaries[i], *conditions.WinConditions()[i + 1], VisualOf(level, secondaryColumns[i].goal),
                     level.GetCar(secondaryColumns[i].car));
    }
}

void ConditionsPreviewContainer::Describe(Type<ConditionsPreviewContainer>& type) {
    type.Base<GoalRows>()
        .Field("shouldSetupStars", &ConditionsPreviewContainer::shouldSetupStars)
        .Field("mainStarCount", &ConditionsPreviewContainer::mainStarCount);
}

// Writes the briefing texts and target amounts, and needs no running mission. Construct must have
// run before this when shouldSetupStars is set, because SetupStars reads the inventory.
void ConditionsPreviewContainer::Init(const LevelData& level) {
    const WinVisual& main = VisualOf(level, Column::MAIN_GOAL);
    mainImg->sprite = main.icon;
    mainDesc->SetText(main.briefingText.text);
    // Star targets of 10, 20 and 30 are shown as "10 / 20 / 30".
    mainStarCount->SetText(fmt::format("{} / {} / {}", Amount(level, starColumns[0]), Amount(level, starColumns[1]),
                                       Amount(level, starColumns[2])));
    const auto secondaries = Secondaries();
    for (size_t i = 0; i < secondaries.size(); ++i) {
        const WinVisual& visual = VisualOf(level, secondaryColumns[i].goal);
        const CarVisualData* car = level.GetCar(secondaryColumns[i].car);
        secondaries[i].image.sprite = visual.icon;
        // A goal tied to a car uses the text with a place for that car's emoji; any other goal
        // uses the plain one.
        secondaries[i].description.SetText(car ? visual.briefingTextCar.Format(car->emoji) : visual.briefingText.text);
        secondaries[i].count.SetText(Amount(level, secondaryColumns[i].amount));
    }
    // An UNTOUCHABLE second goal has its amount hidden. The call sets both states, so the count
    // comes back when the container is filled for another level.
    sec2count->GetObject().SetActive(level.GetGoal(Column::SECONDARY_2) != CAREER_CONDITIONS::ID::UNTOUCHABLE);
    if (shouldSetupStars) SetupStars(level);
}

// Lights the stars by the stored result for this level's mission, not by any progress in a running
// one.
void ConditionsPreviewContainer::SetupStars(const LevelData& level) {
    const MissionResult& result = inventory->stars.GetResult(level.mission);
    ShowMainStars(result.Main());
    sec1Star->SetOn(result.Secondary1());
    sec2Star->SetOn(result.Secondary2());
}

}  // namespace ossmark
