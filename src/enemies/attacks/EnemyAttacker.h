#pragma once

#include "enemies/CoolDown.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

class DamageCollider;
class EnemyController;

/// What every attack has: a damage, a range and a recharge.
class EnemyAttacker : public Component, public IPoolable {
public:
    static void Describe(Type<EnemyAttacker>& type);

    virtual void SetDamage(float value) { damage = value; }
    [[nodiscard]] float Damge() const { return damage; }
    [[nodiscard]] float Range() const { return range; }

    [[nodiscard]] bool IsRecharge() const { return attackCoolDown.IsCoolDown(); }
    [[nodiscard]] virtual bool IsTargetInRange() const;
    [[nodiscard]] bool CanAttack() const { return !IsRecharge() && IsTargetInRange(); }

    /// Begins an attack, without asking CanAttack. The animation's events land it.
    void AttackTarget();
    virtual void OnEndAttack() {}

    void OnSpawn() override { attackCoolDown.Reset(); }
    void OnDespawn() override { attackCoolDown.Reset(); }

protected:
    void OnCreate() override;
    void OnDisable() override { attackCoolDown.Reset(); }

    /// Whether the attack began.
    virtual bool AttackAction() { return true; }

    Ref<EnemyController> enemyController;

private:
    float damage = 1;
    float range = 1;
    CoolDown attackCoolDown;
};

/// Attacks with a damage zone, whose own probe stands in for the range.
class EnemyMeleeAttacker final : public EnemyAttacker {
public:
    static void Describe(Type<EnemyMeleeAttacker>& type);

    void SetDamage(float value) override;
    [[nodiscard]] bool IsTargetInRange() const override;

private:
    void OnCreate() override;

    Ref<DamageCollider> damageZone;
};

}  // namespace ossmark
