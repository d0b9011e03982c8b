#include "vehicle/CombatTypes.h"

#include "engine/content/TypeRegistry.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/BuffReactors.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/projectiles/ProjectileFactory.h"
#include "vehicle/weapons/AimHelpers.h"
#include "vehicle/weapons/Heat.h"
#include "vehicle/weapons/PhysicsOverlap.h"

namespace ossmark {

void AddCombatTypes(TypeRegistry& types) {
    types.Add<DamageDealer, DamageReceiver, Health, Shield>();
    types.Add<BuffContainer, BuffVisualControllerEnemyDefault, CarBuffVisualControllerDefault>();
    types.Add<AimHelperDirectional, AimHelperRadius, AimHelperSpread, PhysicsOverlapBox, PhysicsOverlapSphere>();
    types.Add<Heat, ProjectileContainer>();
}

}  // namespace ossmark
