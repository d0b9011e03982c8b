/*
 * Defines the buffs that a BuffContainer can hold. Type decides which buff a new one replaces and,
 * for the two that change values, which kind of value they are asked about. The booster and the
 * invincibility act only through DoModifyValue, the stun and the burn through the calls at their
 * start and end.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "vehicle/buffs/BuffBase.h"

namespace ossmark {

class DamageReceiver;

/// Multiplies outgoing damage.
class BuffDamageBooster final : public BuffBase {
public:
    // Stores only the extra share: a multiplier of 1.5 gives a power of 0.5, which turns a base of
    // 30 into 30 + 0.5 * 30 = 45.
    explicit BuffDamageBooster(float multiplier) : power(multiplier - 1) {}

    [[nodiscard]] ValuesTypes Type() const override { return ValuesTypes::DAMAGE; }
    void DoModifyValue(float& current, float base) const override { current += power * base; }

private:
    float power;
};

// Sets the damage taken to 0, at which DamageReceiver drops the hit before it raises an event or
// notes the time.
class BuffInvincibility final : public BuffBase {
public:
    using BuffBase::BuffBase;

    [[nodiscard]] ValuesTypes Type() const override { return ValuesTypes::DAMAGE_TAKEN; }
    void DoModifyValue(float& current, float /*base*/) const override { current = 0; }
};

/// Takes control from an enemy's behaviour graph.
class BuffEnemyStun final : public BuffBase {
public:
    using BuffBase::BuffBase;

    [[nodiscard]] ValuesTypes Type() const override { return ValuesTypes::STUN; }
    void OnApply(SceneObject& target) override;
    void OnDismiss(SceneObject& target) override;
    void OnReplaced(SceneObject& target) override;
};

/// Deals fire damage at once and then `tickAmount` times more.
class BuffEnemyBurning final : public BuffBase {
public:
    // The number of ticks is not stored: it only sets how long the buff lasts.
    BuffEnemyBurning(float damagePerTick, float tickDelay, int tickAmount);

    [[nodiscard]] ValuesTypes Type() const override { return ValuesTypes::BURNING; }
    bool Update(float seconds) override;
    void OnApply(SceneObject& target) override;
    void OnDismiss(SceneObject& target) override;

private:
    float damagePerTick;
    float tickDelay;
    float nextTickDelay = 0;
    Ref<DamageReceiver> targetDamageReceiver;
};

}  // namespace ossmark
