#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace ossmark {

Mat4 View::ViewProjection() const {
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(pose.rotation)) * Pose{-pose.position}.ToMatrix();
    return glm::perspectiveLH_NO(fieldOfView * degreesToRadians, Aspect(), nearClip, farClip) * toCamera;
}

Vec3 View::Direction(const Vec2& viewportPoint) const {
    const Vec2 slope = (viewportPoint * 2.f - 1.f) * Vec2(Aspect(), 1) * HalfHeightAtOneMetre();
    return pose.rotation * glm::normalize(Vec3(slope, 1));
}

}  // namespace ossmark
