#pragma once

#include "engine/scene/SceneObject.h"

namespace ossmark {

class DamageDealer;
class IPhysicsOverlap;

/// Flies straight ahead until it touches something or has gone its distance, and then returns to its pool.
class ProjectileEnemyBase : public Component {
public:
    static void Describe(Type<ProjectileEnemyBase>& type);

    [[nodiscard]] float Damage() const;
    void SetDamage(float damage);

    /// m/s
    float speed = 20;
    Event<ProjectileEnemyBase&> OnImpacted;

private:
    void OnCreate() override;
    void OnEnable() override { movedDistance = 0; }
    void OnFrame(float seconds) override;
    void Impact();

    float flightDistance = 10;
    LayerMask mask;
    Ref<IPhysicsOverlap> overlapChecker;

    Ref<DamageDealer> damageDealer;
    float movedDistance = 0;
};

class ProjectileEnemyBullet final : public ProjectileEnemyBase {};

}  // namespace ossmark
