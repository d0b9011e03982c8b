#pragma once

#include "enemies/CoolDown.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

enum class SkillStates { Waiting, Prepare, Active, Impact, End };

/// A special move with a recharge of its own. Casting one that cannot be used does nothing.
class EnemySkill : public Component, public IPoolable {
public:
    static void Describe(Type<EnemySkill>& type);

    [[nodiscard]] virtual bool IsInRange() const = 0;
    [[nodiscard]] bool IsOnCooldown() const { return cooldown.IsCoolDown(); }
    [[nodiscard]] bool CanUseSkill() const { return !IsOnCooldown() && IsInRange(); }

    /// Abandons the skill in whatever phase it is.
    virtual void OnSkillEnded() {}
    virtual void OnStateChanged(SkillStates state) { currentState = state; }
    [[nodiscard]] SkillStates CurrentState() const { return currentState; }

    void OnSpawn() override { Reset(); }
    void OnDespawn() override {}

protected:
    void OnEnable() override;
    virtual void Reset();

    CoolDown cooldown;
    SkillStates currentState = SkillStates::Waiting;
};

/// What the events of a skill's animation call.
class EnemyAnimSkillMove final : public Component {
public:
    static void Describe(Type<EnemyAnimSkillMove>& type);

    void OnSkillEndPrepare() { skill->OnStateChanged(SkillStates::Active); }
    void OnSkillActiveEnd() { skill->OnStateChanged(SkillStates::Impact); }
    void OnSkillEnd() { skill->OnStateChanged(SkillStates::End); }

private:
    Ref<EnemySkill> skill;
};

}  // namespace ossmark
