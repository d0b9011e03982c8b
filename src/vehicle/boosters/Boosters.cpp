/*
 * Implements what each booster requires of a collector and does to it. BoosterBase calls
 * CanBePickuped first and DoPickup only if that returned true, so DoPickup can use the component
 * without testing for it again. The conditions for a drop are separate questions about the car and
 * are not asked during a pickup. Buffs, health and shield are looked up on the collector itself,
 * turrets among its children.
 */
#include "vehicle/boosters/Boosters.h"

#include "engine/content/Type.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/buffs/Buffs.h"
#include "vehicle/damage/Health.h"
#include "vehicle/damage/Shield.h"
#include "vehicle/driving/Car.h"
#include "vehicle/weapons/TurretMachineGun.h"
#include "vehicle/weapons/TurretSpreadRocket.h"

namespace ossmark {

bool BoosterDamage::CanBePickuped(const SceneObject& collector) const {
    return collector.GetComponent<BuffContainer>() != nullptr;
}

// Here amount is the damage factor, and the buff runs for its own time after the booster is gone.
void BoosterDamage::DoPickup(SceneObject& collector) {
    collector.Require<BuffContainer>().ApplyBuff(std::make_shared<BuffDamageBooster>(static_cast<float>(amount)));
}

void BoosterHealthPack::Describe(ossmark::Type<BoosterHealthPack>& type) {
    // Base brings in the fields of BoosterBase, so content can set them here too.
    type.Base<BoosterBase>().Field("healthToSpawn", &BoosterHealthPack::healthToSpawn);
}

// With the default of 0.8, a car at 0.75 has a use for the pack and one at exactly 0.8 does not.
bool BoosterHealthPack::MeetSoftConditions(const SceneObject& car) const {
    return car.Require<Health>().GetProgress() < healthToSpawn;
}

// A car that cannot be healed leaves the pack lying for later.
bool BoosterHealthPack::CanBePickuped(const SceneObject& collector) const {
    const auto* health = collector.GetComponent<Health>();
    return health && health->CanBeHealed();
}

void BoosterHealthPack::DoPickup(SceneObject& collector) {
    collector.Require<Health>().Heal(static_cast<float>(amount));
}

void BoosterShield::Describe(ossmark::Type<BoosterShield>& type) {
    type.Base<BoosterBase>().Field("shieldToSpawn", &BoosterShield::shieldToSpawn);
}

bool BoosterShield::MeetSoftConditions(const SceneObject& car) const {
    return car.Require<Shield>().GetProgress() < shieldToSpawn;
}

bool BoosterShield::CanBePickuped(const SceneObject& collector) const {
    const auto* shield = collector.GetComponent<Shield>();
    // An overflowing booster needs just the Shield component; otherwise the shield must have room
    // to recover.
    return shield && (Overflows() || shield->CanRecovery());
}

void BoosterShield::DoPickup(SceneObject& collector) {
    // Passes the same Overflows answer that let the pickup through, so that check and effect
    // agree.
    collector.Require<Shield>().Recovery(static_cast<float>(amount), Overflows());
}

void BoosterAttackUp::Describe(ossmark::Type<BoosterAttackUp>& type) {
    type.Base<BoosterBase>().Field("attackMultiplier", &BoosterAttackUp::attackMultiplier);
}

bool BoosterAttackUp::CanBePickuped(const SceneObject& collector) const {
    return collector.GetComponentInChildren<Turret>() != nullptr;
}

// Adds to the bonus instead of scaling it: two pickups at 0.5 raise perkDamage by 1.
void BoosterAttackUp::DoPickup(SceneObject& collector) {
    collector.GetComponentInChildren<Turret>()->perkDamage += attackMultiplier;
}

void BoosterAttackSpeedUp::Describe(ossmark::Type<BoosterAttackSpeedUp>& type) {
    type.Base<BoosterBase>().Field("speedup", &BoosterAttackSpeedUp::speedup);
}

bool BoosterAttackSpeedUp::CanBePickuped(const SceneObject& collector) const {
    return collector.GetComponentInChildren<Turret>() != nullptr;
}

void BoosterAttackSpeedUp::DoPickup(SceneObject& collector) {
    Turret& turret = *collector.GetComponentInChildren<Turret>();
    // Divides, so a speedup above 1 lowers the ShotSpeed value: 0.6 becomes 0.4 at 1.5, and about
    // 0.27 after a second pickup. The speedup must not be 0.
    turret.UpdateShotSpeed(turret.ShotSpeed() / speedup);
}

// Limits the drop to one car, whereas the pickup itself asks for a TurretMachineGun and ignores
// the car's id.
bool BoosterFireBullets::MeetHardConditions(const SceneObject& car) const {
    return car.Require<Car>().id == CARS_CARS::ID::CAR_MEDIUM_1;
}

bool BoosterFireBullets::CanBePickuped(const SceneObject& collector) const {
    return collector.GetComponentInChildren<TurretMachineGun>() != nullptr;
}

// Sets a value and does not add to one, so a second pickup changes nothing more.
void BoosterFireBullets::DoPickup(SceneObject& collector) {
    collector.GetComponentInChildren<TurretMachineGun>()->damageType = DamageType::FIRE_BULLET;
}

void BoosterMoreMissles::Describe(ossmark::Type<BoosterMoreMissles>& type) {
    type.Base<BoosterBase>().Field("amontToAdd", &BoosterMoreMissles::amontToAdd);
}

bool BoosterMoreMissles::MeetHardConditions(const SceneObject& car) const {
    return car.Require<Car>().id == CARS_CARS::ID::CAR_LIGHT_1;
}

bool BoosterMoreMissles::CanBePickuped(const SceneObject& collector) const {
    return collector.GetComponentInChildren<TurretSpreadRocket>() != nullptr;
}

// Pickups add up: two at the default of 2 give 4 more in perkRockets.
void BoosterMoreMissles::DoPickup(SceneObject& collector) {
    collector.GetComponentInChildren<TurretSpreadRocket>()->perkRockets += amontToAdd;
}

}  // namespace ossmark
