/*
 * Hands the enemy types to a TypeRegistry in four groups: the unit, its movement, its attacks and
 * its skills. The types are template arguments, so their headers are needed here, while a caller
 * of AddEnemyTypes needs no more than the registry.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/attacks/AnimationBridges.h"
#include "enemies/attacks/DamageCollider.h"
#include "enemies/attacks/EnemyBulletAttacker.h"
#include "enemies/attacks/ProjectileEnemyBase.h"
#include "enemies/movement/BumpableEnemy.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "enemies/movement/EnemyMove.h"
#include "enemies/movement/PushBackable.h"
#include "enemies/movement/RagdollHelper.h"
#include "enemies/movement/SlowDownTimer.h"
#include "enemies/movement/StateMachineHelper.h"
#include "enemies/skills/EnemySkillJump.h"
#include "enemies/skills/EnemySkillRush.h"
#include "enemies/skills/InstantSkills.h"
#include "enemies/unit/Death.h"
#include "enemies/unit/Destroyable.h"
#include "enemies/unit/EnemyContainer.h"
#include "enemies/unit/EnemyController.h"
#include "enemies/unit/EnemyData.h"
#include "enemies/unit/HidenOutRangeObject.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {

void AddEnemyTypes(TypeRegistry& types) {
    // A new enemy type needs its header above and its name in one of these lists. CoolDown is not
    // listed although it has a Describe: it is a plain field of its host, not a component.
    types.Add<DeathActionSelector, Destroyable, DieEffect, DyingUnder, EnemyContainer, EnemyController, EnemyData,
              HidenOutRangeObject>();
    types.Add<BumpableEnemy, EnemyAnimationController, EnemyMove, PushBackable, RagdollHelper, SlowDownTimer,
              StateMachineHelper, StateMachineUpdater>();
    // EnemyAttacker is listed beside the classes whose Describe names it as their base.
    types.Add<DamageCollider, EnemyAnimAttackCollider, EnemyAnimRangeAttack, EnemyAttacker, EnemyBulletAttacker,
              EnemyBulletAttackerMultishot, EnemyBulletAttackerQueue, EnemyMeleeAttacker, ProjectileEnemyBullet>();
    types.Add<EnemyAnimSkillMove, EnemySkillBlink, EnemySkillJump, EnemySkillJumpWithSuper, EnemySkillRush,
              EnemySkillSelfHeal>();
}

}  // namespace ossmark
