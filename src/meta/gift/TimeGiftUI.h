/*
 * Declares the gift button, which switches between counting down and being claimable, and the
 * popup that shows the reward and lets the player claim it. Both work on the TimeGiftManager
 * handed to Construct, and the button also takes a Clock. The popup fills its reward block on its
 * first frame.
 */
#pragma once

#include "base/DateTime.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Clock;
class RewardBlock;
class Text;
class TimeGiftManager;
class UIOpenComponent;

/// The gift's button: counts down, then opens the popup that its object's UIOpenComponent names.
class TimeGiftUI final : public Component {
public:
    static void Describe(Type<TimeGiftUI>& type);
    void Construct(TimeGiftManager& gift, Clock& calendar);

    void OnPress();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void SetupObjectActivities(bool countingDown);
    // Reaching the time is just the switch called with countingDown false, so whatever differs
    // between the two states belongs in SetupObjectActivities.
    void OnTimeReached() { SetupObjectActivities(false); }
    void ShowRewardPopup();
    void ToggleTooltip();
    Routine CountDown();
    Routine HideTooltipLater();

    std::vector<Ref<SceneObject>> claimObjects;
    Ref<SceneObject> timerObject;
    /// Optional.
    Ref<SceneObject> tooltipObject;
    Ref<Text> timerField;
    int tooltipSecondsView = 3;
    TimeGiftManager* giftManager = nullptr;
    const Clock* clock = nullptr;
    DateTime awardTimeStamp;
    Ref<UIOpenComponent> uiOpener;
    RoutineId tooltipRoutine = 0;
};

class PopupTimeRewardClaim final : public UILayerComponent {
public:
    static void Describe(Type<PopupTimeRewardClaim>& type);
    // giftManager is null until this has run.
    void Construct(TimeGiftManager& gift) { giftManager = &gift; }

    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }
    void ClaimReward();

private:
    void OnFirstFrame() override { FillRewards(); }
    void FillRewards();

    Ref<RewardBlock> rewardBlock;
    TimeGiftManager* giftManager = nullptr;
};

}  // namespace ossmark
