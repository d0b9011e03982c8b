/*
 * Holds what skills share, a cooldown and a phase, and sets both back when a skill is enabled in
 * the middle of either. Animation events move the phase on through EnemyAnimSkillMove, which calls
 * the virtual OnStateChanged of its skill, so a subclass can act on each change.
 */
#include "enemies/skills/EnemySkill.h"

#include "engine/content/Type.h"

namespace ossmark {

void EnemySkill::Describe(Type<EnemySkill>& type) {
    type.Field("cooldown", &EnemySkill::cooldown)
        .Operation("CanUseSkill", &EnemySkill::CanUseSkill)
        .Operation("OnSkillEnded", &EnemySkill::OnSkillEnded);
}

void EnemySkill::OnEnable() {
    // Neither a countdown nor a move survives being switched off.
    if (IsOnCooldown() || currentState != SkillStates::Waiting) Reset();
}

void EnemySkill::Reset() {
    cooldown.Reset();
    currentState = SkillStates::Waiting;
}

void EnemyAnimSkillMove::Describe(Type<EnemyAnimSkillMove>& type) {
    type.Field("skill", &EnemyAnimSkillMove::skill)
        .Operation("OnSkillEndPrepare", &EnemyAnimSkillMove::OnSkillEndPrepare)
        .Operation("OnSkillActiveEnd", &EnemyAnimSkillMove::OnSkillActiveEnd)
        .Operation("OnSkillEnd", &EnemyAnimSkillMove::OnSkillEnd);
}

}  // namespace ossmark
