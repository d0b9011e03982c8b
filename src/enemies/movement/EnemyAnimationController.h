#pragma once

#include "engine/scene/ObjectPool.h"

namespace ossmark {

class Animator;

/// Keeps the parameters of an enemy's animator in step with the enemy. Without an animator it does nothing.
class EnemyAnimationController final : public Component, public IPoolable {
public:
    static void Describe(Type<EnemyAnimationController>& type);

    void OnAttack() { Set("attack", 1); }
    void OnEndAttack() { Set("endAttack", 1); }
    void ResendIsMove() { Set("isMove", !isStand); }
    void SetSkillActive(bool active) { Set("skillActive", active); }
    void SetAnimationSpeedMultiplier(float factor) { Set("animSpeedMult", factor); }

    /// Seconds.
    [[nodiscard]] float ClipLength(std::string_view clip) const;

    void OnSpawn() override;
    void OnDespawn() override {}

private:
    void OnCreate() override;
    void OnMovingChanged(bool moving);
    void OnHPChanged(float hitPoints) { Set("hp", hitPoints); }
    void OnDie(float /*overkill*/) { Set("die", 1); }
    void OnControlStateChanged(bool controlled) { Set("controlLosed", !controlled); }
    void Set(std::string_view parameter, float value);

    Ref<Animator> animator;
    bool isStand = true;
};

}  // namespace ossmark
