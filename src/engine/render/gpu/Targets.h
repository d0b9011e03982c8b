#pragma once

#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace ossmark {

/// A picture that is drawn with several samples to a pixel.
class SmoothTarget {
public:
    /// Throws on a size that the driver cannot draw.
    explicit SmoothTarget(const glm::ivec2& size);

    [[nodiscard]] GLuint Framebuffer() const { return sampled.Id(); }

    /// Blends the samples, and binds the result for reading.
    void Resolve() const;

    const glm::ivec2 size;

private:
    gl::Renderbuffer samples, depth, pixels;
    gl::Framebuffer sampled, resolved;
};

/// The scene's depth as the sun sees it.
class ShadowMap {
public:
    struct Fit {
        Mat4 projection;
        float metresPerTexel;
    };

    explicit ShadowMap(int size);

    /// Covers what the view shows of the ground and of what stands on it. It moves by whole texels, so that shadows
    /// hold still while the camera travels.
    [[nodiscard]] Fit FitTo(const View& view, const Vec3& towardSun, float reach) const;

    void BeginDrawing() const;
    void Bind(int unit) const { depth.Bind(unit); }

    const int size;

private:
    gl::Texture depth;
    gl::Framebuffer framebuffer;
};

}  // namespace ossmark
