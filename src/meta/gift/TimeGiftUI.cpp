/*
 * Shows a gift's countdown in a widget and hands the gift over in a popup. The widget hides itself
 * if the gift is claimed, and otherwise counts down in a routine until the due time. A press opens
 * the popup when the gift is due, or toggles a tooltip before that. The popup lists the cards, but
 * the manager decides whether they are given.
 */
#include "meta/gift/TimeGiftUI.h"

#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "foundation/utilities/Utils.h"
#include "interface/framework/Navigation.h"
#include "interface/result/RewardBlock.h"
#include "meta/gift/TimeGiftManager.h"

namespace ossmark {

void TimeGiftUI::Describe(Type<TimeGiftUI>& type) {
    type.Field("claimObjects", &TimeGiftUI::claimObjects)
        .Field("timerObject", &TimeGiftUI::timerObject)
        .Field("tooltipObject", &TimeGiftUI::tooltipObject)
        .Field("timerField", &TimeGiftUI::timerField)
        .Field("tooltipSecondsView", &TimeGiftUI::tooltipSecondsView)
        .Operation("OnPress", &TimeGiftUI::OnPress);
}

void TimeGiftUI::Construct(TimeGiftManager& gift, Clock& calendar) {
    giftManager = &gift;
    clock = &calendar;
    // Copied once for the countdown, so the manager must already know its due time here. OnPress
    // asks the manager afresh.
    awardTimeStamp = gift.AwardTimeStamp();
}

void TimeGiftUI::OnCreate() {
    uiOpener = &GetObject().Require<UIOpenComponent>();
}

void TimeGiftUI::OnFirstFrame() {
    if (giftManager->IsClaimed()) return GetObject().SetActive(false);
    // Starts in the counting state even if the gift is already due; the routine's loop then ends
    // without waiting and calls OnTimeReached.
    SetupObjectActivities(true);
    StartRoutine(CountDown());
}

void TimeGiftUI::SetupObjectActivities(bool countingDown) {
    // The claim objects and the timer are always set to opposite states.
    for (const Ref<SceneObject>& object : claimObjects) object->SetActive(!countingDown);
    timerObject->SetActive(countingDown);
}

Routine TimeGiftUI::CountDown() {
    while (awardTimeStamp > clock->UtcNow()) {
        timerField->SetText(Utils::ConvertToTime(GetWorld(), ToSeconds(awardTimeStamp - clock->UtcNow())));
        co_await RealSeconds{1};
    }
    OnTimeReached();
}

void TimeGiftUI::OnPress() {
    if (giftManager->IsReadyToCliam()) {
        ShowRewardPopup();
    } else if (tooltipObject) {
        ToggleTooltip();
    }
}

void TimeGiftUI::ShowRewardPopup() {
    uiOpener->Open();
    GetObject().SetActive(false);
}

void TimeGiftUI::ToggleTooltip() {
    // Stops the earlier timer first, or it could close a reopened tooltip too soon. With a
    // 3-second delay, a tooltip opened at 0, closed at 1 and reopened at 2 would vanish at 3
    // instead of 5.
    StopRoutine(tooltipRoutine);
    tooltipObject->SetActive(!tooltipObject->IsActiveSelf());
    if (tooltipObject->IsActiveSelf()) tooltipRoutine = StartRoutine(HideTooltipLater());
}

Routine TimeGiftUI::HideTooltipLater() {
    co_await Seconds{static_cast<float>(tooltipSecondsView)};
    tooltipObject->SetActive(false);
}

void PopupTimeRewardClaim::Describe(Type<PopupTimeRewardClaim>& type) {
    type.Base<UILayerComponent>()
        .Field("rewardBlock", &PopupTimeRewardClaim::rewardBlock)
        .Operation("ClaimReward", &PopupTimeRewardClaim::ClaimReward);
}

void PopupTimeRewardClaim::FillRewards() {
    // Takes the cars and the amount from the same source as the manager's ClaimReward, so what is
    // listed matches what is given.
    for (const CARS_CARS::ID car : TimeGiftManager::GetGiftCards()) {
        rewardBlock->AddReward(static_cast<int>(car), TimeGiftManager::cardAmount);
    }
    rewardBlock->Build();
}

void PopupTimeRewardClaim::ClaimReward() {
    // A refused claim is only logged, and the popup closes in either case.
    if (!giftManager->ClaimReward()) LogWarning("The gift is not due or was claimed already, so nothing is given");
    Close();
}

}  // namespace ossmark
