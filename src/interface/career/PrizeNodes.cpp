/*
 * Carries out the claims of the career map: a car, the finish popup and repeatable coins. A claim
 * starts by checking for Unlocked, and its SwitchState records the new state and refreshes the
 * map, so whatever that refresh reads has to be written before it. The car claims itself from
 * OnStateChanged, while the other two are offered to content as the operation "Claim".
 */
#include "interface/career/PrizeNodes.h"

#include "base/Clock.h"
#include "engine/content/Type.h"
#include "engine/ui/Text.h"
#include "foundation/profile/Inventory.h"
#include "foundation/utilities/Utils.h"
#include "interface/career/ClaimPopups.h"
#include "interface/framework/UIFactory.h"

namespace ossmark {

void CareerPrizeNode::Describe(Type<CareerPrizeNode>& type) {
    type.Base<CareerNode>();
}

void CareerCarNode::Describe(Type<CareerCarNode>& type) {
    type.Base<CareerPrizeNode>().Field("carToUnlock", &CareerCarNode::carToUnlock);
}

void CareerCarNode::Claim() {
    if (State() != States::Unlocked) return;
    // A car that is the player's already is not given again, but the way on opens all the same.
    const bool given = inventory->cars.UnlockCar(carToUnlock);
    // Comes before the popup and ends in OnStateChanged again, which now finds Claimed and does
    // not claim a second time.
    SwitchState(States::Claimed);
    if (given) uiFactory->Create<PopupCarClaim>()->Setup(carToUnlock).Show();
}

void CareerCarNode::OnStateChanged() {
    ShowClaimControl();
    if (State() == States::Unlocked) Claim();
}

void CareerFinishNode::Describe(Type<CareerFinishNode>& type) {
    type.Base<CareerPrizeNode>().Operation("Claim", &CareerFinishNode::Claim);
}

void CareerFinishNode::Claim() {
    if (State() != States::Unlocked) return;
    SwitchState(States::Claimed);
    uiFactory->Open<PopupFinishClaim>();
}

void CareerRewardNode::Describe(Type<CareerRewardNode>& type) {
    type.Base<CareerNode>()
        .Field("rewardText", &CareerRewardNode::rewardText)
        .Field("rewardTextLocked", &CareerRewardNode::rewardTextLocked)
        .Field("timerText", &CareerRewardNode::timerText)
        .Field("refreshTime", &CareerRewardNode::refreshTime)
        .Operation("Claim", &CareerRewardNode::Claim);
}

void CareerRewardNode::Setup(CareerSeason& season, NodeState& savedState) {
    // Settled before the base Setup, whose SwitchState may start the countdown that reads this
    // time.
    savedState.nextClaimTime = clock->DueWithin(savedState.nextClaimTime, FromSeconds(refreshTime));
    CareerNode::Setup(season, savedState);
}

void CareerRewardNode::Claim() {
    if (State() != States::Unlocked) return;
    const auto criterion = static_cast<IncomeCriteria>(Cell(CAREER_MISSIONS::Params::TRACKING_ID));
    inventory->currencies.AddCoinsAmount(GetRewardCoins(), IncomeSource::CareerBonus, criterion);
    // Set before SwitchState, which starts the countdown towards it: with refreshTime 300 a claim
    // at 12:00 is due again at 12:05.
    nodeState->nextClaimTime = clock->UtcNow() + FromSeconds(refreshTime);
    SwitchState(States::Claimed);
}

void CareerRewardNode::OnStateChanged() {
    ShowClaimControl();
    UpdateText();
    UpdateTimer();
}

void CareerRewardNode::UpdateText() {
    const std::string coins = std::to_string(GetRewardCoins());
    rewardText->SetText(coins);
    rewardTextLocked->SetText(coins);
}

void CareerRewardNode::UpdateTimer() {
    // A refresh of the whole season also comes through here, so the running countdown is stopped
    // before a new one starts.
    StopRoutine(timer);
    if (State() == States::Claimed) timer = StartRoutine(CountDown());
}

Routine CareerRewardNode::CountDown() {
    // A time that has already passed skips the loop and opens the node without a wait.
    while (clock->UtcNow() < nodeState->nextClaimTime) {
        timerText->SetText(Utils::ConvertToTime(GetWorld(), ToSeconds(nodeState->nextClaimTime - clock->UtcNow())));
        co_await Seconds{0.5f};
    }
    SwitchState(States::Unlocked);
}

}  // namespace ossmark
