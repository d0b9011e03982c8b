/*
 * Moves boxes between spaces and tests them against the six planes of a view, working with a
 * centre and half extents instead of eight corners.
 */
#include "engine/render/Bounds.h"

namespace ossmark {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The size of an empty box overflows to minus infinity, which must not enter the sums below.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute values let each turned axis add its full reach: a 2 by 2 square turned 45 degrees
    // reaches 1.41 each way.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view while -w <= x <= w, and likewise for y and z, so each plane is the w
        // row plus or minus an axis row, facing inwards.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // Tests the corner furthest along the normal; if even that is behind the plane, the whole
        // box is.
        if (dot(normal, center) + dot(glm::abs(normal), half) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace ossmark
