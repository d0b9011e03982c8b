#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class LevelData;
class UIWinMainContainer;
class UIWinSecondaryContainer;
struct LocalizedString;
struct WinVisual;

/// One of a mission's three goals: the main one, worth three stars, or a secondary one, worth one.
class WinBase : public Component {
public:
    static constexpr int STARS_COUNT = 3;

    WinBase& SetUpAsMain(const LevelData& level, float star1, float star2, float star3);
    WinBase& SetUpAsSecondary(const LevelData& level, float target);

    /// `box` is the HUD's goal box of the matching kind.
    void SetUI(const SceneObject& box, const LevelData& level);
    void UpdateGUI();

    void ChangeValue(float value);
    void SetFinished() { isFinished = true; }

    [[nodiscard]] int GetStarsCount() const;
    [[nodiscard]] bool ShouldWon() const { return isMainGoal && currentValue >= StarValues.back(); }

    [[nodiscard]] virtual std::string GetProgressText() const;
    [[nodiscard]] virtual std::string GetResultText() const;
    [[nodiscard]] virtual float GetProgressValue() const { return currentValue / StarValues.back(); }

    /// Formats the text with the parameter, if there is one, and then the progress.
    [[nodiscard]] virtual std::string FillProgressText(const LocalizedString& text,
                                                       const std::optional<std::string>& parameter) const;

    CAREER_CONDITIONS::ID Type{};
    const WinVisual* visual = nullptr;

    /// A secondary goal's target, and the main goal's three.
    float Goal = 0;
    std::array<float, STARS_COUNT> StarValues{};

    bool isMainGoal = false;
    float currentValue = 0;

    /// It is meant for another car than the one being driven.
    bool lockedByCar = false;

protected:
    virtual void SetUp(const LevelData& /*level*/) {}
    void Count(float amount = 1) { ChangeValue(currentValue + amount); }

private:
    /// The next one to reach, or the last.
    [[nodiscard]] float Target() const;

    Ref<UIWinMainContainer> winMainContainer;
    Ref<UIWinSecondaryContainer> winSecondaryContainer;
    bool isFinished = false;
};

}  // namespace ossmark
