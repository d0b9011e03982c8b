/*
 * Places a camera so that it frames a box, and turns its pose and lens into a projection matrix or
 * viewing directions.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace ossmark {

View View::Framing(const Bounds& bounds, const Quat& rotation, float fieldOfView, const glm::ivec2& size) {
    View view{{.rotation = rotation}, fieldOfView, 0, 0, size};
    const Vec2 slope = Vec2(view.Aspect(), 1) * view.HalfHeightAtOneMetre();
    float range = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        const Vec3 point = glm::conjugate(rotation) * (bounds.Size() * side);
        // A corner fits if |x| is at most slope.x * (z + range), and likewise for y. With x = 2, a
        // slope of 0.5 and z = -1, the range must be 4 + 1 = 5.
        range = std::max({range, std::abs(point.x) / slope.x - point.z, std::abs(point.y) / slope.y - point.z});
    }
    view.pose.position = bounds.Center() - rotation * worldForward * range;
    view.nearClip = range / 5;
    view.farClip = range * 5;
    return view;
}

Mat4 View::ViewProjection() const {
    // Undoes the camera's pose, first the move and then the turn. Its scale is left out.
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(pose.rotation)) * Pose{-pose.position}.ToMatrix();
    return glm::perspectiveLH_NO(fieldOfView * degreesToRadians, Aspect(), nearClip, farClip) * toCamera;
}

Vec3 View::Direction(const Vec2& viewportPoint) const {
    // Maps 0 to 1 onto -1 to 1, so (0.5, 0.5) looks straight ahead.
    const Vec2 slope = (viewportPoint * 2.f - 1.f) * Vec2(Aspect(), 1) * HalfHeightAtOneMetre();
    return pose.rotation * glm::normalize(Vec3(slope, 1));
}

}  // namespace ossmark
