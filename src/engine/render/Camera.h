#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace ossmark {

struct CameraRay {
    Vec3 origin;
    Vec3 direction;
};

/// Looks along its object's +z. The one that was enabled last is the main camera, which the screen shows.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// None in a scene without a camera.
    static Camera* Main(World& world);
    static Camera* Main(const Component& asker) { return Main(asker.GetWorld()); }

    /// x and y run from 0 at the bottom left to 1 at the top right; z is metres ahead of the camera.
    [[nodiscard]] Vec3 WorldToViewport(const Vec3& point) const;

    /// Pixels from the screen's top left, as pointers give them; z as above.
    [[nodiscard]] Vec3 WorldToScreen(const Vec3& point) const;
    [[nodiscard]] CameraRay ScreenPointToRay(const Vec2& pixel) const;
    [[nodiscard]] CameraRay ViewportPointToRay(const Vec2& point) const;

    [[nodiscard]] Frustum GetFrustum() const { return Frustum(GetView().ViewProjection()); }

    /// As the screen shows it in this frame.
    [[nodiscard]] View GetView() const;

    /// The scene without the interface, at the best quality. Throws on a size that the graphics driver cannot draw.
    [[nodiscard]] Image RenderToImage(int width, int height) const;

    float fieldOfView = 40;  ///< Vertical.
    float nearClip = 1;
    float farClip = 220;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ossmark
