/*
 * Feeds the goals' progress from game events. Each goal subscribes in its first frame and passes
 * what it hears to Count or ChangeValue in WinBase, which updates the value and the HUD. Goals
 * with a particular enemy, weapon or booster take it from the level in SetUp, before any event is
 * filtered by it.
 */
#include "objectives/CountingGoals.h"

#include "enemies/unit/EnemyContainer.h"
#include "enemies/unit/EnemyController.h"
#include "enemies/unit/EnemyData.h"
#include "foundation/catalogue/LevelData.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/hud/UIControlPointPointer.h"
#include "vehicle/boosters/BoosterBase.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {
namespace {

bool IsRamming(DamageType type) {
    return type == DamageType::BUMP || type == DamageType::SPECIAL_BUMP;
}

}  // namespace

void WinDistance::OnFirstFrame() {
    Listen(CarEngine::DistancePassed, [this](float metres) { Count(metres); });
}

void WinKillEnemies::Construct(UIService& ui, EnemyContainer& enemies, CarProvider& cars) {
    uiService = &ui;
    enemyContainer = &enemies;
    carProvider = &cars;
}

void WinKillEnemies::OnFirstFrame() {
    Listen(EnemyController::OnEnemyDied, [this](EnemyController&) { Count(); });
    // Only the main goal gets a pointer. For a secondary one it stays empty, and OnFrame returns
    // at once.
    if (!isMainGoal) return;
    pointer = &ScreenHUD::Find(*uiService)->InstantiateKillPointer();
    pointer->GetObject().SetActive(false);
}

void WinKillEnemies::OnFrame(float) {
    const SceneObject* car = carProvider->GetCurrentCar();
    if (!pointer || !car) return;
    // The infinite range makes an enemy count as closest however far away it is. When there is
    // none, the pointer is hidden and keeps its last point.
    const SceneObject* closest = enemyContainer->GetClosest(car->Position(), std::numeric_limits<float>::infinity());
    pointer->GetObject().SetActive(closest != nullptr);
    if (closest) pointer->SetPoint(closest->Position());
}

void WinKillEnemyType::SetUp(const LevelData& level) {
    type = level.enemyID;
}

void WinKillEnemyType::OnFirstFrame() {
    Listen(EnemyController::OnEnemyDied, [this](const EnemyController& enemy) {
        if (enemy.GetObject().Require<EnemyData>().type == type) Count();
    });
}

void WinKillWeaponType::SetUp(const LevelData& level) {
    weaponType = level.weaponID;
}

void WinKillWeaponType::OnFirstFrame() {
    Listen(EnemyController::OnEnemyDied, [this](const EnemyController& enemy) {
        const DamageType reason = enemy.Receiver().deathReason;
        // An exact match counts, and so does any pairing of the two ramming types: a goal for BUMP
        // also counts a death by SPECIAL_BUMP.
        if (reason == weaponType || (IsRamming(reason) && IsRamming(weaponType))) Count();
    });
}

void WinPickupBooster::SetUp(const LevelData& level) {
    boosterType = level.boosterID;
}

void WinPickupBooster::OnFirstFrame() {
    Listen(BoosterBase::OnBoosterCollected, [this](BOOSTERS_BOOSTERS::ID id) {
        if (id == boosterType) Count();
    });
}

// Starts at 1, which meets the secondary target of 1 set in SetUp, and drops to 0 at the first
// change of hit points. Nothing raises it again. The current car is used without a null check, so
// it must exist by the goal's first frame.
void WinUntouchable::OnFirstFrame() {
    Listen(carProvider->GetCurrentCar()->Require<Health>().OnHPChanged, [this](float) { ChangeValue(0); });
    ChangeValue(1);
}

std::string WinUntouchable::GetProgressText() const {
    return currentValue > 0 ? "<sprite name=y>" : "<sprite name=n>";
}

// The progress is a yes or no, so unlike the base version this passes no number to the text.
std::string WinUntouchable::FillProgressText(const LocalizedString& text,
                                             const std::optional<std::string>& parameter) const {
    return parameter ? text.Format(*parameter) : text.text;
}

}  // namespace ossmark
