#pragma once

#include <array>
#include <limits>

#include "engine/math/Math.h"

namespace ossmark {

/// A box along the axes; empty at first.
struct Bounds {
    void Add(const Vec3& point) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    void Add(const Bounds& other) {
        least = glm::min(least, other.least);
        most = glm::max(most, other.most);
    }

    [[nodiscard]] bool IsEmpty() const { return least.x > most.x; }
    [[nodiscard]] Vec3 Center() const { return (least + most) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return most - least; }

    /// The bounds of the moved box.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;

    Vec3 least{std::numeric_limits<float>::max()};
    Vec3 most{std::numeric_limits<float>::lowest()};
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for bounds that lie just off a corner.
    [[nodiscard]] bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace ossmark
