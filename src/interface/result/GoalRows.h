#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ossmark {

class Conditions;
class Inventory;
class LevelData;
class Slider;
class Text;
class UIImage;
class UIStar;

/// The widgets that both forms of a mission's goal rows have.
class GoalRows : public Component {
public:
    static void Describe(Type<GoalRows>& type);

    struct SecondaryRow {
        UIImage& image;
        Text& description;
        Text& count;
        UIStar& star;
    };

protected:
    [[nodiscard]] std::array<SecondaryRow, 2> Secondaries() const;
    void ShowMainStars(int count) const;

    Ref<UIImage> mainImg, sec1Img, sec2Img;
    Ref<Text> mainDesc, sec1Desc, sec2Desc;
    Ref<Text> sec1count, sec2count;
    Ref<UIStar> mainStar1, mainStar2, mainStar3, sec1Star, sec2Star;
};

/// A mission's three goals with their progress so far.
class ResultConditionsContainer final : public GoalRows {
public:
    static void Describe(Type<ResultConditionsContainer>& type);

    void Init(const LevelData& level, const Conditions& conditions);
    void InitMain(const LevelData& level, const Conditions& conditions);
    void InitSecondary(const LevelData& level, const Conditions& conditions);

private:
    Ref<Slider> mainStar1Progress, mainStar2Progress, mainStar3Progress;
    Ref<Text> mainStar1count, mainStar2count, mainStar3count;
};

/// A mission's three goals before it is played.
class ConditionsPreviewContainer final : public GoalRows {
public:
    static void Describe(Type<ConditionsPreviewContainer>& type);
    void Construct(Inventory& injected) { inventory = &injected; }

    void Init(const LevelData& level);

    /// Whether the stars that were won earlier are lit.
    bool shouldSetupStars = true;

private:
    void SetupStars(const LevelData& level);

    Ref<Text> mainStarCount;
    Inventory* inventory = nullptr;
};

}  // namespace ossmark
