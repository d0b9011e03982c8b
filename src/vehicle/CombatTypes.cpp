/*
 * Registers the combat side of the vehicle code with the TypeRegistry: damage, buffs, aiming,
 * turrets, projectiles, special attacks, boosters and perks. It is one function of grouped calls
 * and keeps no state of its own.
 */
#include "vehicle/CombatTypes.h"

#include "engine/content/TypeRegistry.h"
#include "vehicle/boosters/BoosterSpawnCondition.h"
#include "vehicle/boosters/BoosterSpawnPoint.h"
#include "vehicle/boosters/Boosters.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/BuffReactors.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/perks/PerkManager.h"
#include "vehicle/perks/PerkTargetVFX.h"
#include "vehicle/projectiles/ProjectileBullet.h"
#include "vehicle/projectiles/ProjectileFactory.h"
#include "vehicle/projectiles/ProjectileSpreadRocket.h"
#include "vehicle/specials/SpecialAttackBouncyBullets.h"
#include "vehicle/specials/SpecialAttackFireDash.h"
#include "vehicle/specials/SpecialAttackShockwave.h"
#include "vehicle/weapons/AimHelpers.h"
#include "vehicle/weapons/Heat.h"
#include "vehicle/weapons/PhysicsOverlap.h"
#include "vehicle/weapons/TurretMachineGun.h"
#include "vehicle/weapons/TurretShotgun.h"
#include "vehicle/weapons/TurretSpreadRocket.h"

namespace ossmark {

// The lists hold concrete components. Abstract bases such as BoosterBase and BoosterSpawnCondition
// are left out, since no object of them can exist; a class derived from them must be named here
// itself, as registering a sibling does not cover it.
void AddCombatTypes(TypeRegistry& types) {
    types.Add<DamageDealer, DamageReceiver, Health, Shield>();
    types.Add<BuffContainer, BuffVisualControllerEnemyDefault, CarBuffVisualControllerDefault>();
    types.Add<AimHelperDirectional, AimHelperRadius, AimHelperSpread, PhysicsOverlapBox, PhysicsOverlapSphere>();
    types.Add<Heat, TurretMachineGun, TurretShotgun, TurretSpreadRocket>();
    types.Add<ProjectileContainer, ProjectileBullet, ProjectileBulletBounce, ProjectileSpreadRocket>();
    types.Add<SpecialAttackBouncyBullets, SpecialAttackFireDash, SpecialAttackShockwave, SpecialAttackTest>();
    // Instant boosters and the temporary BoosterDamage; the permanent ones follow in the next
    // call.
    types.Add<BoosterDamage, BoosterHealthPack, BoosterShield, BoosterShieldShard, BoosterCurrencyPack>();
    types.Add<BoosterAttackUp, BoosterAttackSpeedUp, BoosterFireBullets, BoosterMoreMissles>();
    // The spawn point comes with its three conditions, one of which is expected beside it to
    // decide when it fills.
    types.Add<BoosterSpawnPoint, ConditionTime, ConditionWave, ConditionPerk, PerkManager, PerkTargetVFX>();
}

}  // namespace ossmark
