/*
 * Holds two skills that finish within a single call, without the states of the moving skills. Each
 * does nothing while CanUseSkill refuses, and starts its cooldown once it has acted.
 */
#include "enemies/skills/InstantSkills.h"

#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "vehicle/damage/Health.h"

namespace ossmark {

void EnemySkillBlink::Describe(Type<EnemySkillBlink>& type) {
    type.Base<EnemySkill>()
        .Field("skillRange", &EnemySkillBlink::skillRange)
        .Operation("Range", &EnemySkillBlink::Range)
        .Operation("BlinkToTarget", &EnemySkillBlink::BlinkToTarget);
}

bool EnemySkillBlink::IsInRange() const {
    return GetObject().Require<EnemyController>().IsTargetInDistance(skillRange);
}

void EnemySkillBlink::BlinkToTarget(const Vec3& offset) {
    if (!CanUseSkill()) return;
    const Vec3 own = GetObject().Position(), car = GetObject().Require<EnemyController>().Target()->Position();
    // With the car at x = 10 and an offset of 3, an enemy at x = 4 lands at 7 and one at x = 15
    // lands at 13. Equal coordinates take the positive side, and z becomes the car's.
    GetObject().SetPosition(car + Vec3(own.x < car.x ? -offset.x : offset.x, own.y < car.y ? -offset.y : offset.y, 0));
    cooldown.StartCoolDown(*this);
}

void EnemySkillSelfHeal::Describe(Type<EnemySkillSelfHeal>& type) {
    type.Base<EnemySkill>()
        .Field("HealAmount", &EnemySkillSelfHeal::HealAmount)
        .Operation("CanReceiveAllHeal", &EnemySkillSelfHeal::CanReceiveAllHeal)
        .Operation("Heal", &EnemySkillSelfHeal::Heal);
}

bool EnemySkillSelfHeal::CanReceiveAllHeal() const {
    // With a HealAmount of 50, 49 lost points give false and 50 give true. Heal does not ask this
    // itself.
    return GetObject().Require<Health>().GetLostHP() >= static_cast<float>(HealAmount);
}

void EnemySkillSelfHeal::Heal() {
    if (!CanUseSkill()) return;
    GetObject().Require<Health>().Heal(static_cast<float>(HealAmount));
    cooldown.StartCoolDown(*this);
}

}  // namespace ossmark
