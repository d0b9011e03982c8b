/*
 * Displays progress towards the goals as stars, bars and text. The containers only pass on values
 * they are given: star counts and progress arrive through separate calls, and neither is derived
 * from the other. A star celebrates just the step from off to on, so callers may repeat the same
 * value freely.
 */
#include "interface/hud/GoalBoxes.h"

#include "engine/content/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIImage.h"

namespace ossmark {

void UIStar::Describe(Type<UIStar>& type) {
    type.Field("onSprite", &UIStar::onSprite)
        .Field("offSprite", &UIStar::offSprite)
        .Field("onEarned", &UIStar::onEarned);
}

void UIStar::SetOn(bool value) {
    // Both checks need the old value of on, so they come before the assignment. OnCreate passes
    // the current value, which sets the sprite without an animation or event.
    if (Appear* pop = GetObject().GetComponent<Appear>(); pop && value && !on) pop->Restart();
    if (value && !on) onEarned.Raise();
    on = value;
    GetObject().Require<UIImage>().sprite = on ? onSprite : offSprite;
}

void UIWinMainContainer::Describe(Type<UIWinMainContainer>& type) {
    type.Field("icon", &UIWinMainContainer::icon)
        .Field("star1", &UIWinMainContainer::star1)
        .Field("star2", &UIWinMainContainer::star2)
        .Field("star3", &UIWinMainContainer::star3)
        .Field("progress1", &UIWinMainContainer::progress1)
        .Field("progress2", &UIWinMainContainer::progress2)
        .Field("progress3", &UIWinMainContainer::progress3)
        .Field("progressText", &UIWinMainContainer::progressText);
}

void UIWinMainContainer::Init(Asset<Sprite> sprite, float firstThreshold, float secondThreshold) {
    icon->sprite = std::move(sprite);
    // Needed before SetProgressValue, which uses both thresholds as the ends of the bars.
    star1Progress = firstThreshold;
    star2Progress = secondThreshold;
}

void UIWinMainContainer::SetStarValue(int value) {
    starValue = value;
    // A value of 2 lights the first two stars and turns the third off.
    star1->SetOn(value > 0);
    star2->SetOn(value > 1);
    star3->SetOn(value > 2);
}

void UIWinMainContainer::SetProgressValue(float value, const std::string& description) {
    // With thresholds 0.4 and 0.7, a value of 0.55 fills the first bar and half of the second.
    // Testing the upper end first makes a bar full once its end is reached, even if both ends
    // coincide.
    const auto between = [value](float from, float to) { return value >= to ? 1 : InverseLerp(from, to, value); };
    progress1->SetValue(between(0, star1Progress));
    progress2->SetValue(between(star1Progress, star2Progress));
    progress3->SetValue(between(star2Progress, 1));
    progressText->SetText(description);
}

void UIWinSecondaryContainer::Describe(Type<UIWinSecondaryContainer>& type) {
    type.Field("icon", &UIWinSecondaryContainer::icon)
        .Field("star", &UIWinSecondaryContainer::star)
        .Field("progress", &UIWinSecondaryContainer::progress);
}

void UIWinSecondaryContainer::SetStarActive(bool active) {
    star->SetOn(starActive = active);
}

void UIWinSecondaryContainer::SetProgressValue(const std::string& description) {
    progress->SetText(description);
}

}  // namespace ossmark
