#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

namespace ossmark {

class Simulation;
struct Convex;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A static collider's surface in the world's space.
struct StaticHull {
    const Collider* collider = nullptr;
    std::vector<Vec3> vertices;

    /// Three indices each, ordered so that cross(b - a, c - a) points outwards.
    std::vector<int> triangles;
};

/// Steps the bodies and answers queries; inject it as `Physics&`. Gravity and the layers that pass through each other
/// are in content/Physics.yaml.
///
/// Queries find triggers too. They replace what `found` held, so a vector that the caller keeps makes them free of
/// allocation. Overlaps come in the order in which the colliders were enabled, casts nearest first.
class Physics final : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    void OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::vector<Collider*>& found);
    void OverlapCapsule(const Vec3& from, const Vec3& to, float radius, LayerMask mask, std::vector<Collider*>& found);
    void OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                    std::vector<Collider*>& found);

    [[nodiscard]] bool CheckSphere(const Vec3& center, float radius, LayerMask mask);
    [[nodiscard]] bool CheckBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask);

    /// Passes over colliders that it starts in. `direction` may have any length.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float range,
                                                    LayerMask mask);

    /// A collider that the sphere touches at its start is hit at distance 0, unless the sphere is leaving it.
    void SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float range, LayerMask mask,
                       std::vector<RaycastHit>& found);

    /// The enabled solid colliders that have no body, for baking a navigation mesh.
    [[nodiscard]] std::vector<StaticHull> StaticGeometry(LayerMask mask);

private:
    friend class Collider;
    friend class Rigidbody;

    void OnPhysicsStep(float seconds) override;

    void Overlap(const Convex& probe, LayerMask mask, std::vector<Collider*>& found);
    [[nodiscard]] bool Check(const Convex& probe, LayerMask mask);
    [[nodiscard]] static bool IsNearer(const RaycastHit& a, const RaycastHit& b);

    std::unique_ptr<Simulation> simulation;
};

}  // namespace ossmark
