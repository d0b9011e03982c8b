/*
 * Holds the steps that attacks share. AttackTarget lets AttackAction begin the attack and starts
 * the recharge if it did; the animation's events do the rest. The melee attack passes its damage
 * on to its zone and lets the zone's probe judge the range.
 */
#include "enemies/attacks/EnemyAttacker.h"

#include "enemies/attacks/DamageCollider.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"

namespace ossmark {

void EnemyAttacker::Describe(Type<EnemyAttacker>& type) {
    type.Field("damage", &EnemyAttacker::damage)
        .Field("range", &EnemyAttacker::range)
        .Field("attackCoolDown", &EnemyAttacker::attackCoolDown)
        .Operation("Range", &EnemyAttacker::Range)
        .Operation("IsRecharge", &EnemyAttacker::IsRecharge)
        .Operation("IsTargetInRange", &EnemyAttacker::IsTargetInRange)
        .Operation("CanAttack", &EnemyAttacker::CanAttack)
        .Operation("AttackTarget", &EnemyAttacker::AttackTarget)
        .Operation("OnEndAttack", &EnemyAttacker::OnEndAttack);
}

void EnemyAttacker::OnCreate() {
    enemyController = GetObject().GetComponent<EnemyController>();
}

bool EnemyAttacker::IsTargetInRange() const {
    // Without a controller on the same object, no target is in range.
    return enemyController && enemyController->IsTargetInDistance(range);
}

void EnemyAttacker::AttackTarget() {
    // A refused attack costs no recharge: EnemyBulletAttacker refuses when it has no target, and
    // can try again at once.
    if (AttackAction()) attackCoolDown.StartCoolDown(*this);
}

void EnemyMeleeAttacker::Describe(Type<EnemyMeleeAttacker>& type) {
    type.Base<EnemyAttacker>().Field("damageZone", &EnemyMeleeAttacker::damageZone);
}

void EnemyMeleeAttacker::OnCreate() {
    EnemyAttacker::OnCreate();
    // Passes the attack's own damage to the zone, whose dealer would otherwise keep the value it
    // had.
    SetDamage(Damge());
}

void EnemyMeleeAttacker::SetDamage(float value) {
    EnemyAttacker::SetDamage(value);
    damageZone->SetDamage(value);
}

bool EnemyMeleeAttacker::IsTargetInRange() const {
    return damageZone->IsTargetInRange();
}

}  // namespace ossmark
