/*
 * Answers distance, overlap and sweep questions about one convex shape from just its pointer and
 * transform, with no Bullet world. Cast and the sphere case of Overlaps rest on GapTo, which takes
 * an exact route for boxes and Bullet's GJK solver for the rest. Hull stands apart and turns the
 * shape into world-space triangles.
 */
#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

namespace ossmark {
namespace {

constexpr float touching = 1e-3f;
constexpr int mostCastSteps = 24;

// The solver leaves out the margins, so both come off its distance afterwards: cores 0.5 apart
// with margins of 0.04 and 0.3 leave 0.16. If the cores themselves overlap it fails, and -1 then
// says nothing about depth. Its normal is in the first shape's space and points back at that
// shape, hence the turn and the minus.
Convex::Gap GapBetween(const Convex& from, const Convex& to) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = from.transform.invXform(to.transform.getOrigin());
    if (!btGjkEpaSolver2::Distance(from.shape, from.transform, to.shape, to.transform, -guess, result)) return {-1, {}};
    return {result.distance - from.shape->getMargin() - to.shape->getMargin(),
            -FromBullet(from.transform.getBasis() * result.normal)};
}

/// Exact even for a box the size of the ground, on which the general solver makes wheels jitter.
Convex::Gap GapToBox(const btBoxShape& box, const btTransform& transform, const Vec3& point) {
    const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
    const Vec3 local = FromBullet(transform.invXform(ToBullet(point)));
    // With half extents of 1, the local point (4, 5, 0) clamps to (1, 1, 0), which leaves (3, 4,
    // 0) and a distance of 5. A point inside gives 0, not a depth.
    const Vec3 outside = local - glm::clamp(local, -half, half);
    return {length(outside), FromBullet(transform.getBasis() * ToBullet(Normalized(outside)))};
}

btAlignedObjectArray<btVector3> Corners(const btConvexShape& shape) {
    btAlignedObjectArray<btVector3> corners;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, corners.expand());
    } else {
        btShapeHull rounded(&shape);
        rounded.buildHull(0);
        for (int i = 0; i < rounded.numVertices(); ++i) corners.push_back(rounded.getVertexPointer()[i]);
    }
    return corners;
}

}  // namespace

btDbvtVolume Convex::Bounds() const {
    btVector3 low, high;
    shape->getAabb(transform, low, high);
    return btDbvtVolume::FromMM(low, high);
}

bool Convex::Overlaps(const Convex& other) const {
    const bool isSphere = other.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    // A sphere's margin is its radius, so only its centre needs testing, and a box then gets the
    // exact route.
    if (isSphere) return GapTo(FromBullet(other.transform.getOrigin())).distance <= other.shape->getMargin();
    return GapBetween(*this, other).distance <= 0;
}

Convex::Gap Convex::GapTo(const Vec3& point) const {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return GapToBox(static_cast<const btBoxShape&>(*shape), transform, point);
    const btSphereShape dot(0);
    return GapBetween(*this, {&dot, ToBullet(point, Quat())});
}

std::optional<RaycastHit> Convex::Cast(const Vec3& origin, float radius, const Vec3& direction, float range) const {
    // Each step goes as far as the plane that touches the shape at its nearest point.
    float travelled = 0;
    Vec3 normal = -direction;
    for (int step = 0; step < mostCastSteps && travelled <= range; ++step) {
        const Vec3 center = origin + direction * travelled;
        const Gap gap = GapTo(center);
        if (step == 0 && radius == 0 && gap.distance <= 0) break;
        // Closer than this the normal is unreliable, so the last good one stays. A sphere whose
        // centre starts inside keeps the reversed direction and hits at distance 0.
        if (gap.distance > touching) normal = gap.normal;
        const float approach = -dot(direction, normal);
        // The whole shape lies behind this plane, so a path along or away from it cannot hit.
        if (approach <= 0) break;
        if (gap.distance - radius <= touching) return RaycastHit{nullptr, center - normal * radius, normal, travelled};
        // With a radius of 0.5, a gap of 2.5 and an approach of 0.5 the step is 4.
        travelled += (gap.distance - radius) / approach;
    }
    return std::nullopt;
}

StaticHull Convex::Hull() const {
    const btAlignedObjectArray<btVector3> corners = Corners(*shape);
    btConvexHullComputer computer;
    computer.compute(corners[0], sizeof(btVector3), corners.size(), 0, 0);

    StaticHull hull;
    for (int i = 0; i < computer.vertices.size(); ++i)
        hull.vertices.push_back(FromBullet(transform * corners[computer.original_vertex_index[i]]));
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[face]];
        const int apex = first->getSourceVertex();
        // Fans the face out from one corner: 0, 1, 2, 3 becomes (0, 1, 2) and (0, 2, 3).
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace())
            hull.triangles.insert(hull.triangles.end(), {apex, edge->getSourceVertex(), edge->getTargetVertex()});
    }
    return hull;
}

}  // namespace ossmark
