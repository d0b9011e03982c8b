/*
 * Declares the two steps shown after a mission, the outcome and then the rewards. Their Setup
 * methods return the popup itself, so that Show can be chained onto them. Time is stopped by the
 * first popup and started again only when the second one hides, so the pair has to be run through
 * in that order.
 */
#pragma once

#include "engine/content/Asset.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class CarProvider;
class Conditions;
class ImageMirror;
class LevelData;
class ResultConditionsContainer;
class RewardBlock;
class Text;
class UIFactory;
struct Sprite;

/// The end of a mission: its title at once, and a second later the goals, with time stopped.
class PopupResult final : public UILayerComponent {
public:
    static void Describe(Type<PopupResult>& type);

    /// Also silences the car's engine.
    void Construct(CarProvider& carProvider, UIFactory& factory);

    // Must come before IsWon and Music, which both read the conditions stored here.
    PopupResult& Setup(const LevelData& level, Conditions& missionConditions);
    void OnContinue();

    [[nodiscard]] bool IsWon() const;
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }
    // Follows the outcome, so it cannot be asked for before Setup.
    [[nodiscard]] LayerMusic Music() const override { return IsWon() ? LayerMusic::Win : LayerMusic::Lose; }

private:
    void OnShown() override;
    Routine ShowBody();

    Ref<SceneObject> body;
    Ref<ResultConditionsContainer> resultContainer;
    Ref<SceneObject> winTitle;
    Ref<SceneObject> looseTitle;
    // Kept after Setup because OnContinue passes it on to PopupResultTake.
    Ref<Conditions> conditions;
    UIFactory* uiFactory = nullptr;
};

/// What the mission paid, and the ways on.
class PopupResultTake final : public UILayerComponent {
public:
    static void Describe(Type<PopupResultTake>& type);
    void Construct(CarProvider& cars, UIFactory& factory);

    PopupResultTake& Setup(const Conditions& conditions);
    void Restart();
    void Next();

    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

private:
    // Ends the stop that PopupResult::ShowBody began; PopupResult itself never restores the scale.
    void OnHide() override { GetTime().scale = 1; }

    // Defined in the source file, so the calls that use it belong there too.
    template <class Screen>
    void LeaveFor();

    Ref<RewardBlock> rewards;
    Ref<SceneObject> rewardsEmpty;
    Ref<Text> header;
    Ref<ImageMirror> headerBG;
    Asset<Sprite> headerBGWin;
    Asset<Sprite> headerBGLoose;
    // Set by the first way out that is taken, and shared by Restart and Next.
    bool isInputLocked = false;
    CarProvider* carProvider = nullptr;
    UIFactory* uiFactory = nullptr;
};

}  // namespace ossmark
