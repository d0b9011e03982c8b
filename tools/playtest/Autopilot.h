#pragma once

#include "foundation/sheets/Sheets.h"
#include "harness/HeadlessGame.h"
#include "playtest/DrivingMap.h"

namespace ossmark {

class BoosterBase;
class Conditions;
class EnemyController;

/// Plays the open mission with a gamepad's stick and trigger. It reads the scene to decide, and never writes to it.
class Autopilot {
public:
    explicit Autopilot(HeadlessGame& game);

    /// Sends the input for the next frame.
    void Drive();

private:
    struct Errand {
        Vec3 place{0};
        float worth = 0;
    };

    void Look();
    void Plan();
    void Consider(const Vec3& place, float value);
    void ConsiderEnemy(const EnemyController& enemy);
    [[nodiscard]] float ValueOf(const BoosterBase& booster) const;
    void Roam();

    /// 0 when no such goal is open; more for the main goal than for a secondary one.
    [[nodiscard]] float Need(CAREER_CONDITIONS::ID goal) const;
    [[nodiscard]] bool WantsToRam(const EnemyController& enemy) const;
    [[nodiscard]] Vec3 Steering();
    void UseSpecialAttack();

    HeadlessGame& game;
    DrivingMap map;
    Random random;
    const Conditions* conditions;
    Ref<SceneObject> car;
    std::vector<Ref<EnemyController>> enemies;
    Errand errand;
    Vec3 roamingTo{0};
    Vec3 escape{0};
    int frame = 0;
    int slowFrames = 0;
    int escapeFrames = 0;
    bool triggerHeld = false;
};

}  // namespace ossmark
