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

/// The row of a secondary goal.
struct GoalRow {
    static void Describe(Type<GoalRow>& type);

    Ref<UIImage> image;
    Ref<Text> description;
    Ref<Text> count;
    Ref<UIStar> star;
};

/// A mission's three goals with their progress so far.
class ResultConditionsContainer final : public Component {
public:
    static void Describe(Type<ResultConditionsContainer>& type);

    void Init(const LevelData& level, const Conditions& conditions);
    void InitMain(const LevelData& level, const Conditions& conditions);
    void InitSecondary(const LevelData& level, const Conditions& conditions);

    Ref<UIImage> mainImg;
    Ref<Text> mainDesc;
    std::array<Ref<UIStar>, 3> mainStars;
    std::array<Ref<Slider>, 3> mainStarProgress;
    std::array<Ref<Text>, 3> mainStarCounts;
    std::array<GoalRow, 2> secondaries;
};

/// A mission's three goals before it is played.
class ConditionsPreviewContainer final : public Component {
public:
    static void Describe(Type<ConditionsPreviewContainer>& type);
    void Construct(Inventory& injected) { inventory = &injected; }

    void Init(const LevelData& level);

    /// Whether the stars that were won earlier are lit.
    bool shouldSetupStars = true;
    Ref<UIImage> mainImg;
    Ref<Text> mainDesc;
    Ref<Text> mainStarCount;
    std::array<Ref<UIStar>, 3> mainStars;
    std::array<GoalRow, 2> secondaries;

private:
    void SetupStars(const LevelData& level);

    Inventory* inventory = nullptr;
};

}  // namespace ossmark
