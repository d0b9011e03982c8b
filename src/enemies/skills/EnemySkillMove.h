#pragma once

#include "enemies/skills/EnemySkill.h"
#include "enemies/unit/EnemyInterfaces.h"

namespace ossmark {

class DamageCollider;
class EnemyAnimationController;
class EnemyController;

/// What the jump and the rush share: they aim, and then carry the enemy and a damage zone along by themselves.
class EnemySkillMove : public EnemySkill, public IEnemyLevel {
public:
    static void Describe(Type<EnemySkillMove>& type);

    [[nodiscard]] bool IsInRange() const override;
    void CastSkill();
    void OnSkillEnded() override;
    void SetupLevel(int enemyLevel) override;
    [[nodiscard]] virtual float Damage() const { return damage; }

protected:
    void OnCreate() override;
    void Reset() override;

    /// Faces the car, and shows where the move will go.
    virtual void Aim() = 0;

    /// One physics step of the move.
    virtual void Move(float seconds) = 0;
    virtual void HideMarks() = 0;

    /// Each passes over a part that the enemy lacks. The dead get no agent.
    void EnableAgent(bool enabled);
    void EnableKnockBack(bool enabled);
    void EnableCulling(bool enabled);
    void SendSkillEnd();

    Ref<DamageCollider> damageObject;
    Ref<EnemyController> controller;
    Ref<EnemyAnimationController> animator;
    Vec3 direction{0};

private:
    void OnPhysicsStep(float seconds) override;

    /// The least and the most metres to the car.
    Vec2 skillCastRange{5, 15};
    float damage = 1;
    bool isUpdateDirectionInPrepare = false;
};

}  // namespace ossmark
