#pragma once

#include <optional>

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"

namespace ossmark {

/// A shape at a place in the world. Nothing here allocates but Hull.
struct Convex {
    /// How far a point is from the surface, and which way is out.
    struct Gap {
        /// Zero or less inside, where the normal may be zero.
        float distance;
        Vec3 normal;
    };

    [[nodiscard]] btDbvtVolume Bounds() const;
    [[nodiscard]] bool Overlaps(const Convex& other) const;
    [[nodiscard]] Gap GapTo(const Vec3& point) const;

    /// Where a sphere that moves along a unit `direction` first touches it. A radius of 0 makes a ray.
    [[nodiscard]] std::optional<RaycastHit> Cast(const Vec3& origin, float radius, const Vec3& direction,
                                                 float range) const;
    [[nodiscard]] StaticHull Hull() const;

    const btConvexShape* shape = nullptr;
    btTransform transform;
};

}  // namespace ossmark
