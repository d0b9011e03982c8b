#pragma once

#include "enemies/skills/EnemySkill.h"

namespace ossmark {

/// Jumps through space to the car's side.
class EnemySkillBlink final : public EnemySkill {
public:
    static void Describe(Type<EnemySkillBlink>& type);

    [[nodiscard]] bool IsInRange() const override;
    [[nodiscard]] float Range() const { return skillRange; }

    /// Keeps `offset` from the car in x and y, on the side that it came from.
    void BlinkToTarget(const Vec3& offset);

private:
    float skillRange = 0;
};

class EnemySkillSelfHeal final : public EnemySkill {
public:
    static void Describe(Type<EnemySkillSelfHeal>& type);

    [[nodiscard]] bool IsInRange() const override { return true; }

    /// Whether none of the heal would be wasted.
    [[nodiscard]] bool CanReceiveAllHeal() const;
    void Heal();

private:
    int HealAmount = 0;
};

}  // namespace ossmark
