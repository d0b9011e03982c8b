#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace ossmark {

class Collider;
class DamageDealer;
class Physics;
class ProjectileFactory;

/// A pooled shot of the player's, which moves itself and ends in an impact effect.
class AProjectile : public Component {
public:
    /// Right after it is spawned. The addresses are those of its impact effect's pool and of its own.
    void Shot(ProjectileFactory& factory, const AssetRef& impactEffect, const AssetRef& self);

protected:
    void OnCreate() override;
    virtual void Impact();

    /// `pushedForce` is for an enemy that is being pushed back already.
    void PushBack(const Collider& collider, const Vec3& direction, float force, float pushedForce) const;

    Physics* physics = nullptr;
    Ref<DamageDealer> damageDealer;

    /// What it can hit.
    LayerMask mask;

    /// Kept between queries to save allocating.
    std::vector<Collider*> touched;

private:
    ProjectileFactory* projectileFactory = nullptr;
    AssetRef impact;
    AssetRef projectile;
};

}  // namespace ossmark
