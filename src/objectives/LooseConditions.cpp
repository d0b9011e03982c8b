/*
 * Tracks the two ways to lose, the time limit and the car's death, as plain state that Conditions
 * polls through ShouldLoose.
 */
#include "objectives/LooseConditions.h"

#include <fmt/core.h>

#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

LooseTime& LooseTime::SetUp(float seconds) {
    timeToLoose = seconds;
    return *this;
}

std::string LooseTime::ToString() const {
    // The fraction is cut off and the minutes wrap at 60, so 125.9 seconds gives 02:05, and so
    // does 3725.
    const int seconds = static_cast<int>(GetTimeLeft());
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void LooseTime::OnFrame(float seconds) {
    surviveTime += seconds;
    OnValueChange.Raise(*this);
}

void LooseDeath::OnFirstFrame() {
    if (const SceneObject* car = carProvider->GetCurrentCar()) Watch(*car);
    Listen(CarProvider::OnChanged, &LooseDeath::Watch);
}

void LooseDeath::Watch(const SceneObject& car) {
    // Assigning the subscription replaces the one to the previous car, so only the latest car is
    // watched.
    carDied = car.Require<DamageReceiver>().OnDie.Subscribe([this](float) { isAlive = false; });
}

}  // namespace ossmark
