/*
 * Makes an enemy leap at the car along a height curve, and adds a variant that mixes in stronger
 * jumps. Aim fixes the start and landing points and shows the landing circle; OnStateChanged then
 * switches the agent off, takes off, cleans up on impact and reports the end. Move carries the
 * enemy through the air and raises Impact itself on landing. The variant prepares its next jump as
 * the current one ends.
 */
#include "enemies/skills/EnemySkillJump.h"

#include "enemies/attacks/DamageCollider.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/weapons/AimHelpers.h"
#include "vehicle/weapons/PhysicsOverlap.h"

namespace ossmark {

namespace {

constexpr float landingSearchMetres = 50;
constexpr int trajectoryPoints = 10;

/// What a jump of no length counts as, so that its animation has a speed.
constexpr float shortestFlightSeconds = Time::physicsStep;

}  // namespace

void EnemySkillJump::Describe(Type<EnemySkillJump>& type) {
    type.Base<EnemySkillMove>()
        .Field("landDamageRadius", &EnemySkillJump::landDamageRadius)
        .Field("jumpDistance", &EnemySkillJump::jumpDistance)
        .Field("jumpOffset", &EnemySkillJump::jumpOffset)
        .Field("jumpSpeed", &EnemySkillJump::jumpSpeed)
        .Field("curve", &EnemySkillJump::curve)
        .Field("trajectoryMaskCheck", &EnemySkillJump::trajectoryMaskCheck)
        .Field("objChecker", &EnemySkillJump::objChecker)
        .Field("aim", &EnemySkillJump::aim)
        .Field("airAnimationClip", &EnemySkillJump::airAnimationClip);
}

void EnemySkillJump::OnCreate() {
    EnemySkillMove::OnCreate();
    aim->SetRadius(landDamageRadius);
    // The circle stays on the ground while the enemy flies.
    aim->GetObject().SetParent(GetObject().Parent(), false);
    // Death ends the skill from whatever phase it is in, through the virtual OnStateChanged, so
    // subclasses hear of it too.
    Listen(GetObject().Require<DamageReceiver>().OnDie, [this](float) { OnStateChanged(SkillStates::End); });
}

void EnemySkillJump::OnDestroy() {
    // The circle was moved out from under the enemy in OnCreate, so it would not be destroyed
    // along with it.
    if (aim) aim->GetObject().Destroy();
}

bool EnemySkillJump::IsInRange() const {
    // The path is tested only if the base check passes, which spares the navigation query and the
    // overlap tests otherwise.
    return EnemySkillMove::IsInRange() && CheckTrajectory(CalculateJumpEndPos());
}

Vec3 EnemySkillJump::CalculateJumpEndPos() const {
    const Vec3 own = GetObject().Position(), car = controller->Target()->Position();
    const Vec3 towards = Normalized(car - own);
    // A far car is approached by the full jumpDistance, a nearer one to jumpOffset short of it.
    // With 10 and 2, a car at 15 m gives a jump of 10 m, and a car at 8 m one of 6 m.
    const Vec3 end =
        distance(own, car) > jumpDistance ? own + towards * jumpDistance : car - towards * std::max(jumpOffset, 0.0f);
    // Moves the end onto the navigation mesh; if none is found within the search distance, the raw
    // point is used.
    return GetWorld().Get<Navigation>().SamplePosition(end, landingSearchMetres).value_or(end);
}

bool EnemySkillJump::CheckTrajectory(const Vec3& end) const {
    const Vec3 way = end - GetObject().Position();
    for (int i = 0; i < trajectoryPoints; ++i) {
        // Runs from 0 to 0.9, so the landing point itself is not tested. The curve's height is
        // scaled by the length of the jump.
        const float share = static_cast<float>(i) / trajectoryPoints;
        if (objChecker->IsOverlaping(trajectoryMaskCheck, way * share + worldUp * curve.Evaluate(share) * length(way)))
            return false;
    }
    return true;
}

void EnemySkillJump::Aim() {
    controller->LookAtTarget();
    startPos = GetObject().Position();
    // The landing point is settled here. Move does not look at the car again, so it can drive out
    // of the circle.
    endPos = CalculateJumpEndPos();
    direction = Normalized(endPos - startPos);
    aim->GetObject().SetPosition(endPos);
    aim->GetObject().SetActive(true);
}

void EnemySkillJump::HideMarks() {
    if (aim) aim->GetObject().SetActive(false);
}

void EnemySkillJump::OnStateChanged(SkillStates state) {
    EnemySkill::OnStateChanged(state);
    switch (state) {
        case SkillStates::Waiting: break;
        // The agent goes off before the flight, as Move sets the position directly.
        case SkillStates::Prepare: EnableAgent(false); break;
        case SkillStates::Active: TakeOff(); break;
        case SkillStates::Impact:
            HideMarks();
            animator->SetSkillActive(false);
            break;
        case SkillStates::End:
            OnSkillEnded();
            SendSkillEnd();
            break;
    }
}

void EnemySkillJump::TakeOff() {
    EnableKnockBack(false);
    damageObject->ChangeActivity(true);
    // The lower limit keeps a jump on the spot from dividing by zero in the next line.
    const float flightSeconds = std::max(length(Flat(endPos - startPos)) / JumpSpeed(), shortestFlightSeconds);
    // Stretches the clip over the flight: 12 m at 6 m/s takes 2 s, so a clip of 1 s plays at half
    // speed.
    animator->SetAnimationSpeedMultiplier(animator->ClipLength(airAnimationClip) / flightSeconds);
}

void EnemySkillJump::Move(float seconds) {
    const float whole = length(Flat(endPos - startPos)), done = length(Flat(GetObject().Position() - startPos));
    // Also catches a jump of no length, so the division by the whole distance below never meets
    // zero.
    if (done >= whole) {
        // The last step may overshoot, so the enemy is put exactly on the landing point.
        GetObject().SetPosition(endPos);
        damageObject->ChangeActivity(false);
        return OnStateChanged(SkillStates::Impact);
    }
    const Vec3 step = direction * (JumpSpeed() * seconds);
    // The old height is dropped and worked out anew from the share of ground covered. On level
    // ground, halfway through a jump of 10 m, a curve value of 0.3 puts the enemy 3 m above its
    // start.
    GetObject().SetPosition(Flat(GetObject().Position()) + step +
                            worldUp * (startPos.y + curve.Evaluate(done / whole) * whole));
}

void EnemySkillJumpWithSuper::Describe(Type<EnemySkillJumpWithSuper>& type) {
    using Self = EnemySkillJumpWithSuper;
    type.Base<EnemySkillJump>()
        .Field("baseJumpCount", &Self::baseJumpCount)
        .Field("superRadius", &Self::superRadius)
        .Field("superDamageMultiplier", &Self::superDamageMultiplier)
        .Field("superJumpSpeed", &Self::superJumpSpeed)
        .Field("vfxUsedContainer", &Self::vfxUsedContainer)
        .Field("vfxUnusedContainer", &Self::vfxUnusedContainer)
        .Field("vfxEffectBaseJump", &Self::vfxEffectBaseJump)
        .Field("vfxEffectSuperJump", &Self::vfxEffectSuperJump);
}

void EnemySkillJumpWithSuper::OnCreate() {
    EnemySkillJump::OnCreate();
    SetUpNextJump(-1);
}

void EnemySkillJumpWithSuper::Reset() {
    // A negative counter asks for a new random count, so a reset skill does not carry on the old
    // series.
    SetUpNextJump(-1);
    EnemySkillJump::Reset();
}

float EnemySkillJumpWithSuper::Damage() const {
    return EnemySkillJump::Damage() * (IsSuper() ? superDamageMultiplier : 1);
}

void EnemySkillJumpWithSuper::OnStateChanged(SkillStates state) {
    // A counter of 2 goes to 1 and then 0 on successive ends; the next end passes -1, which draws
    // a new count.
    if (state == SkillStates::End) SetUpNextJump(baseJumpCounter - 1);
    EnemySkillJump::OnStateChanged(state);
}

void EnemySkillJumpWithSuper::SetUpNextJump(int counter) {
    baseJumpCounter = counter < 0 ? GetRandom().Range(baseJumpCount[0], baseJumpCount[1]) : counter;
    // Handed over again for each jump, because Damage() depends on whether the jump is a super
    // one.
    damageObject->SetDamage(Damage());
    aim->SetRadius(IsSuper() ? superRadius : landDamageRadius);
    (IsSuper() ? vfxEffectSuperJump : vfxEffectBaseJump)->SetParent(vfxUsedContainer.Get(), false);
    (IsSuper() ? vfxEffectBaseJump : vfxEffectSuperJump)->SetParent(vfxUnusedContainer.Get(), false);
}

}  // namespace ossmark
