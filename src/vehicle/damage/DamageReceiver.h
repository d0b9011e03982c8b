#pragma once

#include <limits>

#include "engine/content/BoundEvent.h"
#include "engine/scene/ObjectPool.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {

class BuffContainer;
class Health;
class Shield;

/// Runs each hit through the buffs, the shield and the Health of its object.
class DamageReceiver final : public Component, public IPoolable {
public:
    /// A hit that counted, with its damage after buffs and before the shield.
    static inline Event<DamageReceiver&, float, DamageType> OnDamage;
    static inline Event<DamageReceiver&> OnStaticDie;

    static void Describe(Type<DamageReceiver>& type);

    void Damage(float damage, DamageType type);
    void Damage(float damage, DamageType type, int delayMilliseconds);

    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] bool IsDead() const { return !IsAlive(); }
    [[nodiscard]] float GetHpShieldAmount() const;

    /// In game time.
    [[nodiscard]] float LastDamageTime() const { return lastDamageTime; }
    [[nodiscard]] float TimeFromLastDamage() const;

    void OnSpawn() override { lastDamageTime = never; }
    void OnDespawn() override {}

    /// As OnDamage, for the hits on this receiver alone.
    Event<float, DamageType> OnHit;

    /// With the amount by which the killing hit exceeded the hit points.
    BoundEvent<float> OnDie;
    DamageType deathReason = DamageType::NONE;
    bool invulnerable = false;

private:
    static constexpr float never = std::numeric_limits<float>::lowest();

    void OnCreate() override;

    Ref<Health> health;
    Ref<Shield> shield;
    Ref<BuffContainer> buffContainer;
    float lastDamageTime = never;
};

}  // namespace ossmark
