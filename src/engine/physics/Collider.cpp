/*
 * Turns collider components into convex Bullet shapes and keeps them in the simulation while they
 * are enabled. Enabling looks up the body, adds the proxy and attaches it to that body unless it
 * is a trigger; disabling goes the opposite way. The subclasses supply only the shape at a given
 * scale, and `center` is applied where the shape is placed.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Type.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace ossmark {

OSSMARK_ENUM(CapsuleCollider::Axis, X, Y, Z)

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

SceneObject& Collider::Owner() const {
    return body ? body->GetObject() : GetObject();
}

Vec3 Collider::ClosestPoint(const Vec3& point) {
    const Pose& pose = GetObject().WorldPose();
    // Gives the collider a shape even if it has not been enabled yet.
    if (!Proxy().shape) proxy->Follow();
    const Convex::Gap gap =
        Convex{proxy->shape.get(), ToBullet(pose.TransformPoint(center), pose.rotation)}.GapTo(point);
    // The normal points from the surface to the point. From (5, 0, 0) to a box reaching x = 1 the
    // gap is 4, which gives (1, 0, 0). Inside, the distance is clamped to 0 and the point comes
    // back unchanged.
    return point - gap.normal * std::max(gap.distance, 0.0f);
}

void Collider::OnEnable() {
    body = GetObject().GetComponentInParent<Rigidbody>();
    GetWorld().Get<Physics>().simulation->Add(Proxy());
    if (body && !isTrigger) body->Proxy().Attach(*proxy);
}

void Collider::OnDisable() {
    // Harmless for a trigger, which was not attached: Detach then finds nothing to erase.
    if (body) body->Proxy().Detach(*proxy);
    GetWorld().Get<Physics>().simulation->Remove(*proxy);
}

ColliderProxy& Collider::Proxy() {
    if (!proxy) proxy = std::make_unique<ColliderProxy>(*this);
    return *proxy;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(const Vec3& scale) const {
    // Bullet takes half extents: a size of (2, 4, 6) at scale 1 becomes (1, 2, 3).
    return std::make_unique<btBoxShape>(ToBullet(size * scale / 2.0f));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(const Vec3& scale) const {
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 at (1, 3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(const Vec3& scale) const {
    const int along = static_cast<int>(axis);
    // The two axes across the capsule, wrapping round: for Z, which is 2, they are 0 and 1.
    const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Bullet's height leaves out the caps: height 2 with radius 0.5 leaves a shaft of 1. If the
    // caps alone are longer than the height, the shaft is 0 and a sphere remains.
    const float shaft = std::max(height * scale[along] - 2 * scaledRadius, 0.0f);
    if (axis == Axis::X) return std::make_unique<btCapsuleShapeX>(scaledRadius, shaft);
    if (axis == Axis::Z) return std::make_unique<btCapsuleShapeZ>(scaledRadius, shaft);
    return std::make_unique<btCapsuleShape>(scaledRadius, shaft);
}

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Base<Collider>().Field("points", &ConvexCollider::points);
}

void ConvexCollider::OnCreate() {
    if (points.size() < 4) throw ContentError(GetObject().FullName() + ": a ConvexCollider needs four points or more");
}

std::unique_ptr<btConvexShape> ConvexCollider::MakeShape(const Vec3& scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Bullet adds the margin outside the points, so the hull is slightly larger than they are.
    hull->setMargin(0.02f);
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale));
    return hull;
}

}  // namespace ossmark
