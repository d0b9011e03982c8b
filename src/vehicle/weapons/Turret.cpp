/*
 * Runs what the turrets share: finding shot points, filling projectile pools, turning, and firing.
 * A derived turret calls UpdateAim each frame and then TryShoot if it wants to fire; TryShoot asks
 * CanShoot, calls ShootFrom for one or all points, and ends with OnShoot. Construct must run
 * before OnCreate, which already uses the projectile factory.
 */
#include "vehicle/weapons/Turret.h"

#include "enemies/unit/EnemyContainer.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "foundation/utilities/Utils.h"
#include "vehicle/buffs/BuffContainer.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/projectiles/ProjectileFactory.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void Turret::Describe(Type<Turret>& type) {
    type.Base<TurretInput>()
        .Field("autoAimRange", &Turret::autoAimRange)
        .Field("projectile", &Turret::projectile)
        .Field("shotSpeed", &Turret::shotSpeed)
        .Field("minShotSpeed", &Turret::minShotSpeed)
        .Field("isRapid", &Turret::isRapid)
        .Field("shootPointsContainer", &Turret::shootPointsContainer)
        .Field("flash", &Turret::flash)
        .Field("impact", &Turret::impact)
        .Field("onShoot", &Turret::onShoot);
}

void Turret::Construct(EnemyContainer& enemies, ProjectileFactory& projectiles, CarProvider& cars) {
    enemyContainer = &enemies;
    projectileFactory = &projectiles;
    carProvider = &cars;
}

void Turret::UpdateShotSpeed(float interval) {
    // The value is an interval, so a larger one fires more slowly. The floor also bounds the pool
    // estimate, which bullet turrets compute from minShotSpeed.
    shotSpeed = std::max(minShotSpeed, interval);
}

std::vector<Ref<SceneObject>> Turret::FindShootPoints() const {
    std::vector<Ref<SceneObject>> points;
    for (const auto& child : shootPointsContainer->Children()) points.emplace_back(child.get());
    // TryShoot takes a remainder by the number of points, so an empty list must not get past here.
    if (points.empty()) throw ContentError(GetObject().FullName() + " has no shot points");
    return points;
}

void Turret::OnCreate() {
    // Comes first, because derived turrets count the shot points in their pool sizes.
    shootPoints = FindShootPoints();
    projectileFactory->Create(projectile, GetBulletPoolSize());
    projectileFactory->Create(flash, GetShootPoolSize());
    projectileFactory->Create(impact, GetBulletPoolSize());
    flashDuration = Utils::GetParticleDuration(GetWorld().GetContent().LoadTemplate(flash));
}

void Turret::TryShoot() {
    if (!CanShoot()) return;
    if (isRapid) {
        for (const Ref<SceneObject>& point : shootPoints) ShootFrom(*point);
    } else {
        // The index advances before the shot: with three points the order is 1, 2, 0, then 1
        // again.
        lastShootPoint = (lastShootPoint + 1) % shootPoints.size();
        ShootFrom(*shootPoints[lastShootPoint]);
    }
    // One call per shot, however many points fired. The event follows it, so listeners see the
    // cadence already updated.
    OnShoot();
    onShoot.Raise();
}

bool Turret::UpdateAim(const Component& manualHelper, const Component& autoHelper) {
    const SceneObject* enemy = enemyContainer->GetClosest(GetObject().Position(), autoAimRange);
    UpdateTurretRotation(enemy);
    manualHelper.GetObject().SetActive(isInput);
    autoHelper.GetObject().SetActive(!isInput && IsAutoFire());
    // Set after the turret has turned, so the circle does not keep a rotation inherited from it.
    autoHelper.GetObject().SetRotation({1, 0, 0, 0});
    return enemy != nullptr;
}

void Turret::UpdateTurretRotation(const SceneObject* enemy) {
    SceneObject& turret = GetObject();
    if (isInput) {
        // The stick's y becomes the world's z, and the zero height keeps the turret level. isInput
        // guarantees a direction that is not zero.
        turret.LookAlong({aimDirection.x, 0, aimDirection.y});
    } else if (enemy) {
        // Aims one up vector above the enemy's position instead of at its origin.
        turret.LookAt(enemy->Position() + worldUp);
    } else {
        turret.LookAlong(turret.Parent()->Forward());
    }
}

void Turret::SpawnFlash(SceneObject& holder) {
    projectileFactory->SpawnOn(flash, holder, flashDuration);
}

SceneObject& Turret::InstantiateProjectile(const Vec3& position, const Quat& rotation) {
    SceneObject& shot = projectileFactory->Spawn(projectile, position, rotation);
    if (auto* dealer = shot.GetComponent<DamageDealer>()) {
        const auto& buffs = carProvider->GetCurrentCar()->Require<BuffContainer>();
        // The perk share is added before the car's buffs apply: base 20 with perkDamage 0.25
        // passes 25 to ModifyDamage. The buffs are those held at the moment of firing.
        dealer->modifiedDamage = buffs.ModifyDamage(BaseDamage + BaseDamage * perkDamage);
    }
    return shot;
}

}  // namespace ossmark
