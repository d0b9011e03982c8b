#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

/// Hit points.
class Health final : public Component, public IPoolable {
public:
    static void Describe(Type<Health>& type);

    /// Returns what is left, which is negative when the hit exceeds the hit points.
    float TakeDamage(float damage);
    void Heal(float amount);

    /// Both fill the hit points without an event.
    void SetMaxHP(float value) { HP = maxHP = value; }
    void Restart() { HP = maxHP; }

    [[nodiscard]] bool IsAlive() const { return HP > 0; }
    [[nodiscard]] bool IsDead() const { return !IsAlive(); }
    [[nodiscard]] float GetHP() const { return HP; }
    [[nodiscard]] float GetMaxHP() const { return maxHP; }
    [[nodiscard]] float GetProgress() const { return HP / maxHP; }
    [[nodiscard]] float GetLostHP() const { return maxHP - HP; }
    [[nodiscard]] bool CanBeHealed() const { return HP < maxHP; }

    void OnSpawn() override { Restart(); }
    void OnDespawn() override {}

    BoundEvent<float> OnHPChanged;

private:
    void OnCreate() override { Restart(); }

    float maxHP = 100;
    float HP = 100;
};

}  // namespace ossmark
