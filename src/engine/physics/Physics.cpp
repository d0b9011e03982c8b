/*
 * Answers overlap and cast queries by handing a probe to the simulation's tree and putting what
 * comes back in a fixed order. Fetching the tree first places the colliders enabled since the last
 * fetch, so queries need not wait for a step. Ties and overlaps are ordered by collider id, which
 * the simulation hands out in rising order.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace ossmark {

Physics::Physics(World& world) : simulation(std::make_unique<Simulation>(world.GetContent())) {}
Physics::~Physics() = default;

void Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::vector<Collider*>& found) {
    // The probe only points at this shape, which lives until the query returns.
    const btSphereShape sphere(radius);
    Overlap({&sphere, ToBullet(center, Quat())}, mask, found);
}

void Physics::OverlapCapsule(const Vec3& from, const Vec3& to, float radius, LayerMask mask,
                             std::vector<Collider*>& found) {
    // Bullet's capsule height runs between the centres of the end spheres, so the two points are
    // those centres: 2 apart with a radius of 0.5 makes a capsule 3 long. Its axis is z, which
    // LookRotation turns along the line.
    const btCapsuleShapeZ capsule(radius, distance(from, to));
    Overlap({&capsule, ToBullet((from + to) / 2.0f, LookRotation(to - from))}, mask, found);
}

void Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                         std::vector<Collider*>& found) {
    const btBoxShape box(ToBullet(halfExtents));
    Overlap({&box, ToBullet(center, rotation)}, mask, found);
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask mask) {
    const btSphereShape sphere(radius);
    return Check({&sphere, ToBullet(center, Quat())}, mask);
}

bool Physics::CheckBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask) {
    const btBoxShape box(ToBullet(halfExtents));
    return Check({&box, ToBullet(center, rotation)}, mask);
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float range, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    // The direction gets unit length so that the range and the hit distances count in world units.
    simulation->Tree().ForEachHit(origin, 0, Normalized(direction), range, mask, [&](const RaycastHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

void Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float range, LayerMask mask,
                            std::vector<RaycastHit>& found) {
    found.clear();
    simulation->Tree().ForEachHit(origin, radius, Normalized(direction), range, mask,
                                  [&](const RaycastHit& hit) { found.push_back(hit); });
    std::ranges::sort(found, IsNearer);
}

std::vector<StaticHull> Physics::StaticGeometry(LayerMask mask) {
    std::vector<StaticHull> hulls;
    for (ColliderProxy* collider : simulation->Colliders()) {
        if (!collider->IsStatic() || !mask.Contains(collider->GetLayer())) continue;
        // The object may have moved since the last step, and Hull reads the pose that this
        // refreshes.
        simulation->Place(*collider);
        hulls.push_back(collider->convex.Hull());
        hulls.back().collider = &collider->collider;
    }
    // Removing a collider reshuffles the simulation's list, so its order is no guide.
    std::ranges::sort(hulls, {}, [](const StaticHull& hull) { return hull.collider->proxy->id; });
    return hulls;
}

void Physics::OnPhysicsStep(float seconds) {
    simulation->Step(seconds);
}

void Physics::Overlap(const Convex& probe, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    simulation->Tree().ForEachOverlap(probe, mask, [&](ColliderProxy& other) { found.push_back(&other.collider); });
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->proxy->id; });
}

bool Physics::Check(const Convex& probe, LayerMask mask) {
    bool found = false;
    simulation->Tree().ForEachOverlap(probe, mask, [&](ColliderProxy&) { found = true; });
    return found;
}

// Equal distances fall back on the id: of two hits at distance 0 with ids 4 and 7, 4 comes first.
// Both hits must already name their collider.
bool Physics::IsNearer(const RaycastHit& a, const RaycastHit& b) {
    return std::pair(a.distance, a.collider->proxy->id) < std::pair(b.distance, b.collider->proxy->id);
}

}  // namespace ossmark
