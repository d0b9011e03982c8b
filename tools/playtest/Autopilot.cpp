/*
 * Plays a mission by scoring places and steering towards the best one. Every twelfth active frame
 * Look gathers the living enemies and Plan lets checkpoint, boosters, enemies and roaming bid
 * through Consider, which keeps the highest worth in errand. Need turns the mission's win
 * conditions into weights for those bids. In each active frame Steering heads for the errand,
 * bending away from enemies or escaping when stuck, and the special attack is triggered if an
 * enemy is near.
 */
#include "playtest/Autopilot.h"

#include "enemies/unit/EnemyController.h"
#include "enemies/unit/EnemyData.h"
#include "foundation/catalogue/LevelData.h"
#include "objectives/CheckPoint.h"
#include "objectives/Conditions.h"
#include "vehicle/boosters/BoosterBase.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/driving/Car.h"
#include "vehicle/driving/CarEngine.h"
#include "vehicle/registry/CarProvider.h"
#include "vehicle/specials/SpecialAttackBase.h"

namespace ossmark {
namespace {

using Goal = CAREER_CONDITIONS::ID;

/// About a person's reaction time.
constexpr int framesPerPlan = 12;

/// Close enough for every weapon, too far for a bite.
constexpr float circlingDistance = 10;
// Measured from a point 3 ahead of the car, so it reaches 12 straight ahead but only 6 straight
// behind.
constexpr float specialAttackRange = 9;

}  // namespace

// Conditions is resolved once and kept as a plain pointer, so it must exist by now and outlive the
// autopilot. The car is resolved anew in each Drive.
Autopilot::Autopilot(HeadlessGame& game)
    : game(game), map(game.world), random(game.host.RandomSeed()), conditions(&game.Resolve<Conditions>()) {}

void Autopilot::Drive() {
    car = game.Resolve<CarProvider>().GetCurrentCar();
    // Sends nothing and does not count the frame while there is no active car or time stands
    // still.
    if (!car || !car->IsActive() || game.world.GetTime().scale == 0) return;
    if (frame++ % framesPerPlan == 0) {
        // Look comes first: Plan measures ways from the start it sets and goes through the enemies
        // it collects.
        Look();
        Plan();
    }
    const Vec3 direction = Steering();
    game.host.Send(ControlEvent{"Gamepad/LeftStick", {direction.x, direction.z}});
    UseSpecialAttack();
}

void Autopilot::Look() {
    map.SetStart(car->Position());
    enemies.clear();
    for (EnemyController* enemy : game.world.SceneRoot().GetComponentsInChildren<EnemyController>()) {
        if (enemy->Receiver().IsAlive()) enemies.emplace_back(enemy);
    }
}

void Autopilot::Plan() {
    // Worth starts at 0 and only a greater one replaces it, so a bid of value 0 never wins.
    errand = {};
    const SceneObject& scene = game.world.SceneRoot();
    if (const auto* point = scene.GetComponentInChildren<CheckPoint>()) {
        Consider(point->GetObject().Position(), 4 * Need(Goal::COLLECT));
    }
    for (const BoosterBase* booster : scene.GetComponentsInChildren<BoosterBase>()) {
        Consider(booster->GetObject().Position(), ValueOf(*booster));
    }
    for (const Ref<EnemyController>& enemy : enemies) ConsiderEnemy(*enemy);
    Roam();
}

void Autopilot::Consider(const Vec3& place, float value) {
    // What lies behind the car is a turn further away, and what lies right beside it cannot be turned into.
    const Vec3 offset = Flat(place - car->Position());
    const float angle = Angle(car->Forward(), offset);
    const float detour = angle / 10 + (length(offset) < 6 && angle > 50 ? 25.0f : 0.0f);
    // For value 4 and a way of 30, a place straight ahead is worth 4 / 45 = 0.089 and one straight
    // behind 4 / (30 + 18 + 15) = 0.063. The 15 keeps very short ways from outweighing value.
    const float worth = value / (map.WayLength(place) + detour + 15);
    if (worth > errand.worth) errand = {place, worth};
}

void Autopilot::ConsiderEnemy(const EnemyController& enemy) {
    const bool isWanted = enemy.GetObject().Require<EnemyData>().type == conditions->GetCurrentLevelData()->enemyID;
    // With a need of 2 for KILL_ENEMIES alone, an enemy is worth 2.5. If its type is also wanted
    // with a need of 3, it is worth 11.5.
    const float value = 0.5f + std::max(Need(Goal::KILL_ENEMIES), Need(Goal::KILL_WEAPON_TYPE)) +
                        (isWanted ? 3 * Need(Goal::KILL_ENEMY_TYPE) : 0);
    const Vec3 place = enemy.GetObject().Position();
    if (WantsToRam(enemy)) return Consider(place, value);
    const Vec3 outwards = Normalized(Flat(car->Position() - place)) * circlingDistance;
    // Heads for a point on the circle round the enemy, 65 degrees to either side of the car's
    // bearing, so the car goes round and not at it. If neither point is open, the enemy makes no
    // bid.
    for (const float turn : {-65.0f, 65.0f}) {
        const Vec3 flank = place + Euler(0, turn, 0) * outwards;
        if (map.IsOpen(flank)) Consider(flank, value * 0.8f);
    }
}

bool Autopilot::WantsToRam(const EnemyController& enemy) const {
    if (Need(Goal::UNTOUCHABLE) > 0) return false;
    const auto& self = car->Require<Car>();
    const bool goalIsRamming = conditions->GetCurrentLevelData()->weaponID == DamageType::BUMP;
    const float blows = Need(Goal::KILL_WEAPON_TYPE) > 0 && goalIsRamming ? 2.5f : 1.2f;
    // With a bumpDamage of 100, it rams enemies with up to 120 of health and shield together, or
    // 250 when ramming kills are the open goal.
    return enemy.Receiver().GetHpShieldAmount() <= blows * static_cast<float>(self.levelData.bumpDamage);
}

float Autopilot::ValueOf(const BoosterBase& booster) const {
    using enum BOOSTERS_BOOSTERS::ID;
    const float need = booster.Type() == conditions->GetCurrentLevelData()->boosterID ? Need(Goal::PICKUP_BOOSTER) : 0;
    const float hurt = 1 - car->Require<Health>().GetProgress();
    // Grows with the square of the damage: at half health 14 * 0.25 = 3.5. With 5 percent or less
    // missing it is 0, even if the goal asks for this booster.
    if (booster.Type() == HEALTH) return hurt > 0.05f ? 14 * hurt * hurt + 3 * need : 0;
    if (booster.Type() == SHIELD || booster.Type() == SHIELD_SHARD) return 0.7f + 3 * need;
    return (booster.Type() == CURRENCY ? 0.4f : 4) + 3 * need;
}

void Autopilot::Roam() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Keeps the old target until the car is within 14 of it or it is no longer open, so the
        // car does not change its mind at each plan. After 50 failed tries the last spot stands.
        if (map.IsOpen(roamingTo) && distance(roamingTo, Flat(car->Position())) > 14) break;
        const Vec2 spot = random.InsideUnitCircle() * 50.0f;
        roamingTo = {spot.x, 0, spot.y};
    }
    // The base of 0.1 is small but above 0, so roaming fills in when nothing else bids.
    Consider(roamingTo, 0.1f + Need(Goal::DISTANCE) * 0.5f);
}

float Autopilot::Need(Goal goal) const {
    float need = 0;
    for (const Ref<WinBase>& win : conditions->WinConditions()) {
        if (!win || win->Type != goal || win->lockedByCar) continue;
        // UNTOUCHABLE counts as open while its value is above 0. Other secondary goals close with
        // their first star, and the main goal stays open.
        const bool open =
            goal == Goal::UNTOUCHABLE ? win->currentValue > 0 : win->isMainGoal || win->GetStarsCount() == 0;
        // A mission ends with its main goal, so the others must not be left until then.
        const bool behind =
            !win->isMainGoal && win->currentValue / win->Goal < conditions->MainGoal().GetProgressValue() + 0.15f;
        // A secondary goal that lags outranks the main goal, 3 to 2. With the main goal at 0.5,
        // one below 0.65 of its own target lags; further on it counts 1.
        if (open) need = std::max(need, behind ? 3.0f : win->isMainGoal ? 2.0f : 1.0f);
    }
    return need;
}

Vec3 Autopilot::Steering() {
    const float speed = car->Require<CarEngine>().GetSpeed();
    slowFrames = speed < 6 ? slowFrames + 1 : 0;
    // More than 70 slow frames in a row count as stuck. The car then holds one random direction,
    // 110 to 250 degrees off its nose, for 60 frames.
    if (slowFrames > 70) {
        slowFrames = 0;
        escapeFrames = 60;
        escape = Euler(0, random.Range(110.0f, 250.0f), 0) * Normalized(Flat(car->Forward()));
    }
    if (escapeFrames-- > 0) return escape;

    const Vec3 position = Flat(car->Position());
    // Aims further along the way at speed: 7 ahead when standing, 11 at a speed of 40.
    Vec3 direction = Normalized(map.NextPoint(errand.place, 7 + speed * 0.1f) - position);
    for (const Ref<EnemyController>& enemy : enemies) {
        const Vec3 away = position - Flat(enemy->GetObject().Position());
        const float nearness = 1 - length(away) / 8;
        // Pushes away from enemies nearer than 8, harder the closer they are: 0.75 at a distance
        // of 2. Those worth ramming do not repel.
        if (nearness > 0 && !WantsToRam(*enemy)) direction += Normalized(away) * nearness;
    }
    // Easing off tightens the turn.
    return Normalized(direction) * (Angle(car->Forward(), direction) > 45 && speed > 40 ? 0.6f : 1.0f);
}

void Autopilot::UseSpecialAttack() {
    const Ref<SpecialAttackBase>& special = car->Require<Car>().specialAttack;
    const auto isClose = [&](const Ref<EnemyController>& enemy) {
        return distance(enemy->GetObject().Position(), car->Position() + car->Forward() * 3.0f) < specialAttackRange;
    };
    // A held trigger is let go on the next call, so each press is a new one.
    const bool press = !triggerHeld && special && special->IsReady() && std::ranges::any_of(enemies, isClose);
    // An event is sent only when the trigger changes.
    if (std::exchange(triggerHeld, press) != press) game.host.Send(ControlEvent{"Gamepad/RightTrigger", {press, 0}});
}

}  // namespace ossmark
