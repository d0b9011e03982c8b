#pragma once

#include "enemies/skills/EnemySkillMove.h"
#include "engine/math/Curve.h"

namespace ossmark {

class AimHelperRadius;
class IPhysicsOverlap;

/// A leap onto the car, shown first as a circle on the ground.
class EnemySkillJump : public EnemySkillMove {
public:
    static void Describe(Type<EnemySkillJump>& type);

    /// Also asks for a free way through the air.
    [[nodiscard]] bool IsInRange() const override;
    void OnStateChanged(SkillStates state) override;
    [[nodiscard]] virtual float JumpSpeed() const { return jumpSpeed; }

    /// Needs a target.
    [[nodiscard]] Vec3 CalculateJumpEndPos() const;
    [[nodiscard]] bool CheckTrajectory(const Vec3& end) const;

protected:
    void OnCreate() override;

    float landDamageRadius = 0;
    Ref<AimHelperRadius> aim;

private:
    void OnDisable() override { HideMarks(); }
    void OnDestroy() override;
    void Aim() override;
    void Move(float seconds) override;
    void HideMarks() override;
    void TakeOff();

    float jumpDistance = 0;

    /// How far short of the car it lands.
    float jumpOffset = 0;

    /// m/s along the ground.
    float jumpSpeed = 1;

    /// The height over the jump's progress, as a share of its length.
    Curve curve;
    LayerMask trajectoryMaskCheck;
    Ref<IPhysicsOverlap> objChecker;

    /// The animator's state that is fitted to the time in the air.
    std::string airAnimationClip;

    Vec3 startPos{0};
    Vec3 endPos{0};
};

/// Follows every few jumps with a stronger one.
class EnemySkillJumpWithSuper final : public EnemySkillJump {
public:
    static void Describe(Type<EnemySkillJumpWithSuper>& type);

    void OnStateChanged(SkillStates state) override;
    [[nodiscard]] float Damage() const override;
    [[nodiscard]] float JumpSpeed() const override { return IsSuper() ? superJumpSpeed : EnemySkillJump::JumpSpeed(); }

private:
    void OnCreate() override;
    void Reset() override;
    [[nodiscard]] bool IsSuper() const { return baseJumpCounter == 0; }

    /// Draws the counter anew when it is below 0.
    void SetUpNextJump(int counter);

    /// The number of ordinary jumps is drawn from the first up to, but not including, the second.
    std::array<int, 2> baseJumpCount{1, 10};
    float superRadius = 0;
    float superDamageMultiplier = 1;
    float superJumpSpeed = 1;
    Ref<SceneObject> vfxUsedContainer;
    Ref<SceneObject> vfxUnusedContainer;
    Ref<SceneObject> vfxEffectBaseJump;
    Ref<SceneObject> vfxEffectSuperJump;

    int baseJumpCounter = 0;
};

}  // namespace ossmark
