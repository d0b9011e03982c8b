/*
 * Moves two kinds of bullet by querying the path ahead each frame rather than waiting for
 * collision events. The plain one ends at its first contact; the bouncing one damages what it
 * passes through and turns at walls. Both end through Move once they are far enough from
 * startPosition, which OnEnable sets afresh for each use of a pooled bullet.
 */
#include "vehicle/projectiles/ProjectileBullet.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {
namespace {

bool IsAlive(const Collider* collider) {
    const auto* receiver = collider->GetObject().GetComponent<DamageReceiver>();
    return receiver && receiver->IsAlive();
}

}  // namespace

void ProjectileBullet::Describe(Type<ProjectileBullet>& type) {
    type.Field("speed", &ProjectileBullet::speed)
        .Field("maxFlyDistance", &ProjectileBullet::maxFlyDistance)
        .Field("hitForce", &ProjectileBullet::hitForce)
        .Field("pushedHitForce", &ProjectileBullet::pushedHitForce)
        .Field("radius", &ProjectileBullet::radius)
        .Field("damageType", &ProjectileBullet::damageType);
}

void ProjectileBullet::OnEnable() {
    startPosition = GetObject().Position();
}

void ProjectileBullet::OnFrame(float seconds) {
    const Vec3 position = GetObject().Position();
    // Covers the whole stretch of this frame, so a fast bullet cannot skip a thin target: 20 m/s
    // over 0.02 s checks 0.4 m.
    physics->OverlapCapsule(position, position + GetObject().Forward() * speed * seconds, radius, mask, touched);
    if (touched.empty()) return Move(speed * seconds);

    const auto alive = std::ranges::find_if(touched, IsAlive);
    // Something alive is preferred to a wall or a corpse touched in the same frame. Without one,
    // the first contact is taken, which exists because the empty case has returned.
    Hit(alive != touched.end() ? **alive : *touched.front(), damageType);
    Impact();
}

void ProjectileBullet::Hit(const Collider& collider, DamageType type) const {
    damageDealer->DealDamage(collider, type);
    PushBack(collider, GetObject().Forward(), hitForce, pushedHitForce);
}

void ProjectileBullet::Move(float metres) {
    SceneObject& bullet = GetObject();
    bullet.SetPosition(bullet.Position() + bullet.Forward() * metres);
    if (distance(bullet.Position(), startPosition) >= maxFlyDistance) Impact();
}

void ProjectileBulletBounce::Describe(Type<ProjectileBulletBounce>& type) {
    type.Base<ProjectileBullet>()
        .Field("maxBounces", &ProjectileBulletBounce::maxBounces)
        .Field("bounceMask", &ProjectileBulletBounce::bounceMask);
}

void ProjectileBulletBounce::OnEnable() {
    ProjectileBullet::OnEnable();
    currentBounces = 0;
    hitsList.clear();
}

void ProjectileBulletBounce::OnFrame(float seconds) {
    physics->SphereCastAll(GetObject().Position(), radius, GetObject().Forward(), speed * seconds, mask, ahead);
    for (const RaycastHit& hit : ahead) {
        if (bounceMask.Contains(hit.collider->GetObject().layer)) {
            // With maxBounces at 3, the fourth wall ends the bullet.
            if (currentBounces >= maxBounces) return Impact();
            Bounce(hit);
            // Hits listed after the wall are dropped, since the bullet no longer flies that way.
            break;
        }
        // A collider can stay in the path for several frames, and this keeps it from being hurt in
        // each.
        if (std::ranges::count(hitsList, hit.collider, &Ref<Collider>::Get) > 0) continue;
        hitsList.emplace_back(hit.collider);
        Hit(*hit.collider, DamageType::BULLETSPECIAL);
    }
    Move(speed * seconds);
}

void ProjectileBulletBounce::Bounce(const RaycastHit& wall) {
    constexpr float clearance = 0.1f;
    SceneObject& bullet = GetObject();
    ++currentBounces;
    // The range is counted anew from each wall, so with 3 bounces and 15 m a bullet can fly about
    // 60 m.
    startPosition = wall.point;
    bullet.LookAlong(Flat(reflect(bullet.Forward(), wall.normal)), bullet.Up());
    bullet.SetPosition(wall.point + bullet.Forward() * clearance);
}

}  // namespace ossmark
