#pragma once

#include "enemies/skills/EnemySkillMove.h"

namespace ossmark {

class AimHelperDirectional;
class ParticleSystem;

/// A straight charge along the ground, shown first as a line, that ends at whatever it runs into.
class EnemySkillRush final : public EnemySkillMove {
public:
    static void Describe(Type<EnemySkillRush>& type);

    void OnStateChanged(SkillStates state) override;

private:
    void OnCreate() override;
    void Aim() override;
    void Move(float seconds) override;
    void HideMarks() override;

    void UpdateAimLine();
    void Charge();
    void Hit(bool damaged);

    float rushDistance = 0;

    /// m/s
    float rushSpeed = 1;
    Ref<ParticleSystem> fxCharge;
    Ref<ParticleSystem> fxDash;
    Ref<ParticleSystem> fxHit;
    Ref<AimHelperDirectional> aimHelper;

    float movedDistance = 0;
};

}  // namespace ossmark
