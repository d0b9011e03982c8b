#include "online/telemetry/GameEvents.h"

namespace ossmark {

tracking::EventDescription Currency_ItemsIncomes::Describe() const {
    return {.typeId = 416371,
            .fields = {{"474", incomeCriteria}, {"2qs", incomeSource}, {"4i4", item01Amount}, {"24k", item01Name}}};
}

tracking::EventDescription Currency_ItemsSpent::Describe() const {
    return {.typeId = 416372,
            .fields = {{"4i4", item01Amount}, {"24k", item01Name}, {"1cp", spendAction}, {"6b6", spendCriteria}}};
}

tracking::EventDescription MissionStarted::Describe() const {
    return {.typeId = 416373, .fields = {{"aul", carIdUsed}, {"auk", currentMission}}};
}

tracking::EventDescription MissionEnded::Describe() const {
    return {.typeId = 416374,
            .fields = {{"aul", carIdUsed},
                       {"auk", currentMission},
                       {"auu", damageDealtCount},
                       {"auv", enemiesKilledCount},
                       {"aum", isWin},
                       {"aun", mainGoalAchievedValue},
                       {"auo", mainGoalStarsCount},
                       {"aut", perksCollectedCount},
                       {"aup", secondaryGoal1AchievedValue},
                       {"auq", secondaryGoal1StarsCount},
                       {"aur", secondaryGoal2AchievedValue},
                       {"aus", secondaryGoal2StarsCount}}};
}

tracking::EventDescription CarsProgress::Describe() const {
    return {.typeId = 416375, .fields = {{"auw", carCardsAmount}, {"4ld", carId}, {"6y7", carLevel}}};
}

}  // namespace ossmark
