/*
 * Drives the car forward at a set speed for dashDuration and reflects it off the walls that its
 * rays find. PerformSpecialAttack fixes the heading and calls Hurl, after which UpdateInternal
 * looks for walls and counts the time until Finish. A bounce goes through TurnTo and Hurl again,
 * in that order, because Hurl takes its direction from where the body faces. While isPerforming is
 * set, the steering is locked and dashBumper stands in for carBumper; Finish undoes both.
 */
#include "vehicle/specials/SpecialAttackFireDash.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/driving/CarForceRotator.h"
#include "vehicle/driving/DirectionalController.h"
#include "vehicle/ramming/CarBumpController.h"
#include "vehicle/weapons/AimHelpers.h"

namespace ossmark {

void SpecialAttackFireDash::Describe(Type<SpecialAttackFireDash>& type) {
    using Self = SpecialAttackFireDash;
    type.Base<SpecialAttackBase>()
        .Field("carRotator", &Self::carRotator)
        .Field("carDirectionalController", &Self::carDirectionalController)
        .Field("carBumper", &Self::carBumper)
        .Field("dashBumper", &Self::dashBumper)
        .Field("carBody", &Self::carBody)
        .Field("carBuffContainer", &Self::carBuffContainer)
        .Field("vfx", &Self::vfx)
        .Field("dashVelocity", &Self::dashVelocity)
        .Field("dashDuration", &Self::dashDuration)
        .Field("invincibilityDuration", &Self::invincibilityDuration)
        .Field("powerBounce", &Self::powerBounce)
        .Field("maxBounces", &Self::maxBounces)
        .Field("bounceMask", &Self::bounceMask)
        .Field("testDistance", &Self::testDistance)
        .Field("carOffset", &Self::carOffset)
        .Field("carWidth", &Self::carWidth);
}

// A bumper takes its dealer's damage when it is first shown, which may be later.
void SpecialAttackFireDash::SetDamage(float damage) {
    dashBumper->BaseDamage = dashBumper->GetObject().Require<DamageDealer>().baseDamage = damage;
}

void SpecialAttackFireDash::OnCreate() {
    SpecialAttackBase::OnCreate();
    // Hidden until SetPerforming shows it, so that the ordinary bumper alone is at work between
    // dashes.
    dashBumper->GetObject().SetActive(false);
}

void SpecialAttackFireDash::UpdateInternal(float seconds) {
    if (isStarted && isAiming) {
        // The indicator ends at the wall: with an aimDistance of 10 and a hit 6 metres away, it is
        // drawn 6 long.
        const auto wall = CastRays(aimDirection3D, aimDistance);
        aimHelper->Require<AimHelperDirectional>().SetRange(wall ? distance(GetObject().Position(), wall->point)
                                                                 : aimDistance);
    }
    if (!isPerforming) return;
    // Tested before the time is added, so a wall met on the last frame can still restart the timer
    // and prolong the dash.
    if (const auto wall = CastRays(dashDirection, testDistance)) Bounce(wall->normal);
    dashTimer += seconds;
    if (dashTimer >= dashDuration) Finish();
}

void SpecialAttackFireDash::PerformSpecialAttack() {
    SpecialAttackBase::PerformSpecialAttack();
    vfx->Show();
    // Without a body there is only the launch event and the effect, and no dash begins.
    if (!carBody) return;

    SetPerforming(true);
    if (wasAiming) {
        TurnTo(aimDirection3D);
    } else {
        // No direction is passed and the body is not turned, so Hurl goes the way that the car
        // already faces.
        carDirectionalController->LockDirection();
        if (carRotator) carRotator->LockDirection();
    }
    Hurl(dashVelocity);
}

std::optional<RaycastHit> SpecialAttackFireDash::CastRays(const Vec3& direction, float range) const {
    const Vec3 start = GetObject().Position() + carOffset;
    // Half the width to each side: a carWidth of 1.5 puts the outer rays 0.75 from the middle one.
    // The direction must be level and of unit length for this to hold.
    const Vec3 side = cross(worldUp, direction) * carWidth / 2.0f;
    for (const Vec3& origin : {start, start + side, start - side}) {
        // The first ray to hit decides, even if a later one would find a nearer wall.
        if (auto hit = GetWorld().Get<Physics>().Raycast(origin, direction, range, bounceMask)) return hit;
    }
    return std::nullopt;
}

// The body turns too, or the tyres would stop a sideways dash within a few metres.
void SpecialAttackFireDash::TurnTo(const Vec3& direction) {
    // The controllers take x and z as a pair, the reverse of how AimSpecial builds aimDirection3D.
    carDirectionalController->LockDirection({direction.x, direction.z});
    if (carRotator) carRotator->LockDirection({direction.x, direction.z});
    carBody->GetObject().LookAlong(direction);
}

void SpecialAttackFireDash::Hurl(float speed) {
    dashDirection = Normalized(Flat(carBody->GetObject().Forward()));
    // Sets the velocity instead of adding to it, so the speed before the dash has no influence.
    carBody->SetVelocity(dashDirection * speed);
    // Applied anew by each bounce, just as the timer restarts, so the protection is renewed along
    // with the dash.
    carBuffContainer->ApplyBuff(std::make_shared<BuffInvincibility>(invincibilityDuration));
    dashTimer = 0;
}

void SpecialAttackFireDash::Bounce(const Vec3& normal) {
    // Once the bounces are used up, walls no longer turn the car and the timer runs out. With 3
    // bounces and 0.7 seconds, a dash lasts about 4 * 0.7 = 2.8 seconds at most.
    if (currentBounces >= maxBounces) return;
    ++currentBounces;
    // Only the part that faces the wall is reversed: (0.6, 0, 0.8) against a normal of (0, 0, -1)
    // becomes (0.6, 0, -0.8).
    TurnTo(Normalized(Flat(reflect(dashDirection, normal))));
    // The speed left after the impact is read here, before Hurl overwrites the velocity.
    Hurl(powerBounce ? dashVelocity : length(carBody->Velocity()));
    // Listeners get the launch event for each bounce as well as for the start.
    OnLaunch.Raise();
}

void SpecialAttackFireDash::SetPerforming(bool performing) {
    isPerforming = performing;
    carDirectionalController->SetAutoMove(performing);
    dashBumper->GetObject().SetActive(performing);
    carBumper->GetObject().SetActive(!performing);
}

void SpecialAttackFireDash::Finish() {
    SetPerforming(false);
    carDirectionalController->UnlockDirection();
    if (carRotator) carRotator->UnlockDirection();
    // Gives the next dash its full number of bounces, since PerformSpecialAttack does not reset
    // the count.
    currentBounces = 0;
    vfx->Stop();
}

}  // namespace ossmark
