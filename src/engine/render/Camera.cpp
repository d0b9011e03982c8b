/*
 * Maps points between the world, the viewport and the screen, and keeps the RenderSystem's list of
 * enabled cameras. The mappings go through GetView, which is built afresh on each call from the
 * drawn pose and the present screen size, so results hold only for the frame in which they were
 * asked.
 */
#include "engine/render/Camera.h"

#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace ossmark {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip);
}

Camera* Camera::Main(World& world) {
    const std::vector<Camera*>& cameras = world.Get<RenderSystem>().cameras;
    // OnEnable appends and OnDisable erases, so disabling the main camera hands over to the one
    // enabled before it.
    return cameras.empty() ? nullptr : cameras.back();
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const View view = GetView();
    const Vec3 local = glm::conjugate(view.pose.rotation) * (point - view.pose.position);
    // Keeps the division below finite for points level with the camera, while the sign still tells
    // ahead from behind. The returned z is the unclamped distance.
    const float depth = Sign(local.z) * std::max(std::abs(local.z), 1e-4f);
    // With a half height of 1 at one metre, a point 2 up and 4 ahead lands at 0.5 + 2 / 8 = 0.75.
    return {0.5f + Vec2(local.x / view.Aspect(), local.y) / (2 * depth * view.HalfHeightAtOneMetre()), local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 viewport = WorldToViewport(point);
    // Viewport y runs up but screen y runs down, hence the flip here and in ScreenPointToRay.
    return {Vec2(viewport.x, 1 - viewport.y) * Vec2(GetWorld().GetHost().ScreenSize()), viewport.z};
}

CameraRay Camera::ScreenPointToRay(const Vec2& pixel) const {
    const Vec2 share = pixel / Vec2(GetWorld().GetHost().ScreenSize());
    return ViewportPointToRay({share.x, 1 - share.y});
}

CameraRay Camera::ViewportPointToRay(const Vec2& point) const {
    const View view = GetView();
    return {view.pose.position, view.Direction(point)};
}

View Camera::GetView() const {
    return {GetObject().DrawnPose(), fieldOfView, nearClip, farClip, GetWorld().GetHost().ScreenSize()};
}

Image Camera::RenderToImage(int width, int height) const {
    View view = GetView();
    view.size = {width, height};
    return GetWorld().Get<RenderSystem>().RenderToImage(view);
}

void Camera::OnEnable() {
    GetWorld().Get<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetWorld().Get<RenderSystem>().cameras, this);
}

}  // namespace ossmark
