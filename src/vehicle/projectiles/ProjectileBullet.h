#pragma once

#include "engine/physics/Physics.h"
#include "vehicle/damage/DamageType.h"
#include "vehicle/projectiles/AProjectile.h"

namespace ossmark {

/// Flies straight, and ends at the first thing in its path.
class ProjectileBullet : public AProjectile {
public:
    static void Describe(Type<ProjectileBullet>& type);

    float speed = 20;
    float maxFlyDistance = 15;
    DamageType damageType = DamageType::BULLET;

protected:
    void OnEnable() override;
    void OnFrame(float seconds) override;

    void Hit(const Collider& collider, DamageType type) const;

    /// Ends once it is `maxFlyDistance` from `startPosition`.
    void Move(float metres);

    float radius = 0.2f;
    Vec3 startPosition{0};

private:
    float hitForce = 800;
    float pushedHitForce = 100;
};

/// Passes through enemies, hurting each once, and bounces off walls.
class ProjectileBulletBounce final : public ProjectileBullet {
public:
    static void Describe(Type<ProjectileBulletBounce>& type);

private:
    void OnEnable() override;
    void OnFrame(float seconds) override;
    void Bounce(const RaycastHit& wall);

    int maxBounces = 3;
    LayerMask bounceMask;

    int currentBounces = 0;
    std::vector<Ref<Collider>> hitsList;
    std::vector<RaycastHit> ahead;
};

}  // namespace ossmark
