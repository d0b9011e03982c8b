/*
 * Turns trigger contacts at the car's front into a push on the object, a loss of speed for the car
 * and damage by impact speed. OnTriggerEnter takes the velocity once, before SlowDown changes it,
 * and both the push and the damage rest on that value. CountRam then decides whether the contact
 * counts as a new ram. Stay and exit contacts are only passed on to the object.
 */
#include "vehicle/ramming/CarBumpController.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/utilities/SpeedConverter.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/ramming/IBumpable.h"

namespace ossmark {

namespace {

/// Cosines of the angle between the car's way and the way to what it touches.
constexpr float leastToPush = 0.3f;
// About 53 degrees off the car's way; the 0.3 above is about 73. Between the two an object is
// pushed but does not slow the car.
constexpr float leastToSlow = 0.6f;

IBumpable* EnabledBumpable(const Collider& collider) {
    auto* bumpable = collider.GetObject().GetComponent<IBumpable>();
    return bumpable && bumpable->IsEnabled() ? bumpable : nullptr;
}

}  // namespace

void CarBumpController::Describe(Type<CarBumpController>& type) {
    type.Field("OnBumpEnemy", &CarBumpController::OnBumpEnemy)
        .Field("carBody", &CarBumpController::carBody)
        .Field("carBuffContainer", &CarBumpController::carBuffContainer)
        .Field("damageInterval", &CarBumpController::damageInterval)
        .Field("bumpMultiplier", &CarBumpController::bumpMultiplier)
        .Field("minMaxSpeed", &CarBumpController::minMaxSpeed)
        .Field("minMaxScale", &CarBumpController::minMaxScale)
        .Field("minSpeedAfterBump", &CarBumpController::minSpeedAfterBump)
        .Field("applySlowdown", &CarBumpController::applySlowdown)
        .Field("damageType", &CarBumpController::damageType)
        .Field("additionalDamage", &CarBumpController::additionalDamage);
}

void CarBumpController::OnCreate() {
    damageDealer = &GetObject().Require<DamageDealer>();
    bumper = &GetObject().Require<BoxCollider>();
    // Kept apart from modifiedDamage, which each damaging ram overwrites, so that buffs do not
    // pile up from one ram to the next.
    BaseDamage = damageDealer->BaseDamage();
}

void CarBumpController::OnTriggerEnter(Collider& other) {
    IBumpable* bumpable = EnabledBumpable(other);
    if (!bumpable) return;

    const Vec3 velocity = carBody->Velocity();
    const Vec3 touched = bumper->ClosestPoint(bumpable->GetObject().Position());
    const Vec3 direction = Normalized(Flat(touched - GetObject().Position()));
    const float alignment = dot(direction, Normalized(Flat(velocity)));
    // Above the threshold the full speed counts, however slanted the contact. Below it the impact
    // is zero: HitObject is still called, but the speed passed to Damage is 0, under the default
    // minimum of 5.
    const Vec3 impact = alignment < leastToPush ? Vec3(0) : direction * length(velocity);

    bumpable->HitObject(impact * bumpMultiplier);
    if (applySlowdown) SlowDown(*bumpable, alignment);
    // Only the event and the damage depend on CountRam. A collider that enters again within the
    // interval is still pushed and can still slow the car.
    if (CountRam(other)) Damage(*bumpable, SpeedConverter::ConvertMpsToKmph(length(impact)));
}

void CarBumpController::OnTriggerStay(Collider& other) {
    if (IBumpable* bumpable = EnabledBumpable(other)) bumpable->OnContinueCollision();
}

void CarBumpController::OnTriggerExit(Collider& other) {
    // Enabled or not, so that what a ram set moving settles again.
    if (auto* bumpable = other.GetObject().GetComponent<IBumpable>()) bumpable->OnEndCollision();
}

void CarBumpController::SlowDown(const IBumpable& bumpable, float alignment) const {
    const float speed = SpeedConverter::ConvertMpsToKmph(length(carBody->Velocity()));
    // Past this check speed is above minSpeedAfterBump, so with a minimum of zero or more the
    // division below cannot be by zero.
    if (speed <= minSpeedAfterBump || alignment < leastToSlow) return;
    float factor = 1 - bumpable.GetStopCoefficient();
    // Keeps the car from dropping under the minimum: at 50 km/h a stop coefficient of 1 gives
    // factor 0, raised to 1 / 50 = 0.02, which leaves 1 km/h.
    if (!bumpable.IsIgnoreCarMinSpeed()) factor = std::max(factor, minSpeedAfterBump / speed);
    carBody->SetVelocity(carBody->Velocity() * factor);
}

bool CarBumpController::CountRam(Collider& other) {
    const Ref<Collider> rammed = &other;
    if (std::ranges::find(latestCollisions, rammed) != latestCollisions.end()) return false;
    latestCollisions.push_back(rammed);
    OnBumpEnemy.Raise();
    // Milliseconds to seconds: 500 becomes 0.5. The entry has to go again, or this collider could
    // never be rammed twice.
    Delay(damageInterval / 1000.0f, [this, rammed] { std::erase(latestCollisions, rammed); });
    return true;
}

void CarBumpController::Damage(const IBumpable& bumpable, float speed) const {
    auto* receiver = bumpable.GetObject().GetComponent<DamageReceiver>();
    if (speed < minMaxSpeed.x || !receiver || receiver->IsDead()) return;
    // Halfway between 5 and 110 km/h, at 57.5, the scale is halfway between 0.01 and 1, so 0.505
    // of BaseDamage before additionalDamage and buffs.
    const float scale = Lerp(minMaxScale.x, minMaxScale.y, InverseLerp(minMaxSpeed.x, minMaxSpeed.y, speed));
    damageDealer->modifiedDamage = carBuffContainer->ModifyDamage(BaseDamage * (scale + additionalDamage));
    damageDealer->DealDamage(receiver, damageType);
}

}  // namespace ossmark
