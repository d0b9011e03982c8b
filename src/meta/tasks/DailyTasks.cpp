/*
 * Implements the kinds of daily task and the factory that makes them from a sheet's or a save's
 * type hash. A kind that counts subscribes to game events in its constructor and passes amounts to
 * Advance, which caps the total and raises progressed. The amounts and the car are filled in after
 * construction, by the sheet or by Load. The subscriptions live in the base, so Finish or
 * destruction ends the counting.
 */
#include "meta/tasks/DailyTasks.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "enemies/unit/EnemyController.h"
#include "engine/scene/SceneObject.h"
#include "foundation/profile/Inventory.h"
#include "foundation/save/SavedNumbers.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/driving/Car.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

// These four never make progress, so the sheet of days leaves them out.
struct TaskGetStars final : DailyTaskBase {};
struct TaskUnlockCar final : DailyTaskBase {};
struct TaskUpgradeCar final : DailyTaskBase {};
struct TaskCompleteMissions final : DailyTaskBase {};

struct TaskDealDamage final : DailyTaskBase {
    TaskDealDamage() {
        // The handler captures this, so a task must stay at one address while it is subscribed;
        // the factory hands it out in a unique_ptr.
        subscriptions.push_back(EnemyController::OnEnemyHit.Subscribe(
            [this](EnemyController&, float damage, DamageType) { Advance(damage); }));
    }
};

struct TaskKillEnemies final : DailyTaskBase {
    TaskKillEnemies() {
        subscriptions.push_back(EnemyController::OnEnemyDied.Subscribe([this](EnemyController&) { Advance(1); }));
    }
};

// Counts a death only when the reason recorded on the enemy's receiver is bump damage.
struct TaskKillEnemiesBumping final : DailyTaskBase {
    TaskKillEnemiesBumping() {
        subscriptions.push_back(EnemyController::OnEnemyDied.Subscribe([this](EnemyController& enemy) {
            if (DamageDealer::IsBumpDamage(enemy.Receiver().deathReason)) Advance(1);
        }));
    }
};

// Remembers whether the latest car is the right one, rather than asking at each kill. properCar
// starts false and is set only by a change of car, and that change is compared with the carId held
// at that moment.
struct TaskKillEnemiesWithCar final : DailyTaskBase {
    TaskKillEnemiesWithCar() {
        subscriptions.push_back(
            CarProvider::OnChanged.Subscribe([this](SceneObject& car) { properCar = car.Require<Car>().id == carId; }));
        subscriptions.push_back(EnemyController::OnEnemyDied.Subscribe([this](EnemyController&) {
            if (properCar) Advance(1);
        }));
    }

    bool properCar = false;
};

struct TaskPathDistance final : DailyTaskBase {
    TaskPathDistance() {
        subscriptions.push_back(CarEngine::DistancePassed.Subscribe([this](float metres) { Advance(metres); }));
    }
};

// There is no default case: a hash that matches no kind falls out of the switch and returns null,
// which the factory reports.
std::unique_ptr<DailyTaskBase> NewTask(TASKS_TYPES::ID kind) {
    using enum TASKS_TYPES::ID;
    switch (kind) {
        case GETSTAR: return std::make_unique<TaskGetStars>();
        case UNLOCKCAR: return std::make_unique<TaskUnlockCar>();
        case UPGRADECAR: return std::make_unique<TaskUpgradeCar>();
        case DEALDAMAGE: return std::make_unique<TaskDealDamage>();
        case KILLENEMIES: return std::make_unique<TaskKillEnemies>();
        case KILLENEMIESBUMPING: return std::make_unique<TaskKillEnemiesBumping>();
        case KILLENEMYWITHCAR: return std::make_unique<TaskKillEnemiesWithCar>();
        case PATHDISTANCE: return std::make_unique<TaskPathDistance>();
        case COMPLETEMISSION: return std::make_unique<TaskCompleteMissions>();
    }
    return nullptr;
}

}  // namespace

// Raises progressed only if the total really moved. With a maximum of 10, going from 8 by 5 stops
// at 10 and raises it; further amounts change nothing and stay silent, so a full task causes no
// more saves.
void DailyTaskBase::Advance(float amount) {
    const float before = currentAmount;
    SetCurrentAmount(before + amount);
    if (currentAmount != before) progressed.Raise();
}

void DailyTaskBase::Load(const SaveObject& reader) {
    rewardSC = IntAt(reader, "rewardSC", 0);
    rewardCard = IntAt(reader, "rewardCard", 0);
    // Has to come before the current amount, which is capped by it. A new task's maximum is 0, so
    // in the other order a saved 7 of 10 would load as 0.
    maxAmount = FloatAt(reader, "maxAmount");
    // Sets the amount directly, without raising progressed, so loading does not count as progress
    // to be saved.
    SetCurrentAmount(FloatAt(reader, "currentAmount"));
    carId = static_cast<CARS_CARS::ID>(reader.contains("carId") ? IntAt(reader, "carId") : 0);
}

// The type is not written here. DailyTasksMgr stores it beside these values, because it must know
// the type before there is a task to load.
void DailyTaskBase::Save(SaveObject& writer) const {
    writer["rewardSC"] = rewardSC;
    writer["rewardCard"] = rewardCard;
    writer["maxAmount"] = maxAmount;
    writer["currentAmount"] = currentAmount;
    writer["carId"] = static_cast<int32_t>(carId);
}

void DailyTaskBase::GiveRewards(Inventory& inventory) const {
    inventory.currencies.AddCoinsAmount(rewardSC, IncomeSource::Task, IncomeCriteria::Cheats);
}

std::unique_ptr<DailyTaskBase> DailyTaskFactory::Construct(StringHash type) {
    std::unique_ptr<DailyTaskBase> task = NewTask(type.As<TASKS_TYPES::ID>());
    if (task) {
        // The constructors leave type at 0. The manager saves this value and the task's row looks
        // up its picture and description by it.
        task->type = type;
    } else {
        LogError("Could not find task!");
    }
    return task;
}

}  // namespace ossmark
