/*
 * Holds what the projectiles share: starting their particles, the layers they can hit, pushing
 * enemies back, and the end of a shot. Shot must come before Impact, which uses the factory and
 * both pool addresses stored there.
 */
#include "vehicle/projectiles/AProjectile.h"

#include "enemies/movement/EnemyMove.h"
#include "enemies/movement/PushBackable.h"
#include "engine/content/Content.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "foundation/utilities/Utils.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/projectiles/ProjectileFactory.h"

namespace ossmark {

void AProjectile::Shot(ProjectileFactory& factory, const AssetRef& impactEffect, const AssetRef& self) {
    projectileFactory = &factory;
    impact = impactEffect;
    projectile = self;
    for (ParticleSystem* particles : GetObject().GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

void AProjectile::OnCreate() {
    const Content& content = GetWorld().GetContent();
    mask = content.LayerNamed("Environment") | content.LayerNamed("Enemy") | content.LayerNamed("Destructable");
    physics = &GetWorld().Get<Physics>();
    damageDealer = &GetObject().Require<DamageDealer>();
}

void AProjectile::Impact() {
    SceneObject& effect = projectileFactory->Spawn(impact, GetObject().Position(), GetObject().Rotation());
    // The effect goes back to its pool only after its particles have had time to play, while the
    // projectile itself goes back without a delay.
    projectileFactory->Despawn(impact, effect, Utils::GetParticleDuration(effect));
    projectileFactory->Despawn(projectile, GetObject());
}

void AProjectile::PushBack(const Collider& collider, const Vec3& direction, float force, float pushedForce) const {
    auto* move = collider.GetObject().GetComponent<EnemyMove>();
    // Colliders without EnemyMove, such as walls, are not pushed.
    if (!move) return;
    const auto* pushable = collider.GetObject().GetComponent<PushBackable>();
    // With a bullet's defaults, an enemy gets 800, or 100 if it is already being pushed.
    move->Hit(direction * (pushable && pushable->IsPushed() ? pushedForce : force), GetObject().Position());
}

}  // namespace ossmark
