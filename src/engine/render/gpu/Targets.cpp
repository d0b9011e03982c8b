/*
 * Provides the two places that the renderer draws into besides the screen. One is a multisampled
 * picture, which has to be resolved into a plain one before it can be read or copied. The other is
 * a depth texture seen from the sun, together with the projection that fits it to the camera's
 * view.
 */
#include "engine/render/gpu/Targets.h"

#include <fmt/core.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <stdexcept>

#include "engine/render/Bounds.h"

namespace ossmark {
namespace {

constexpr int samplesPerPixel = 4;

constexpr float tallestReceiver = 6;
constexpr float furthestCaster = 60;
constexpr float fitStep = 4;

void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, int samples, const glm::ivec2& size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

SmoothTarget::SmoothTarget(const glm::ivec2& size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Id());
    Attach(pixels, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    glBindFramebuffer(GL_FRAMEBUFFER, sampled.Id());
    Attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, samplesPerPixel, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samplesPerPixel, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("A picture of {} x {} pixels cannot be drawn", size.x, size.y));
    }
}

void SmoothTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Id());
    // Blending samples by a blit needs source and target areas of equal size.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Id());
}

ShadowMap::ShadowMap(int size) : size(size), depth(size, size, GL_DEPTH_COMPONENT16) {
    // The shaders read this map through a sampler2DShadow, which needs comparison switched on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

ShadowMap::Fit ShadowMap::FitTo(const View& view, const Vec3& towardSun, float reach) const {
    const Quat toSun = glm::conjugate(LookRotation(-towardSun));
    const Vec3& eye = view.pose.position;
    Bounds seen;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0.5f)}) {
        const Vec3 direction = view.Direction(corner);
        // Rays are followed down to the ground and to 6 m above it. From 10 m up, a ray that sinks
        // 0.5 per metre meets them after 20 m and 8 m. A level or rising ray gets a tiny descent,
        // and the clamp then ends it at reach, or at the eye when that is below the height.
        const float descent = std::max(-direction.y, 1e-4f);
        for (const float height : {0.f, tallestReceiver}) {
            seen.Add(toSun * (eye + direction * std::clamp((eye.y - height) / descent, 0.f, reach)));
        }
    }
    // Rounding up to steps of 4 m keeps the texel size steady while the view changes a little:
    // both 15.8 m and 17 m become 20 m. The map's two rim texels are left out of the count.
    const Vec2 extent = glm::ceil(Vec2(seen.Size()) / fitStep + 0.1f) * fitStep;
    const Vec2 texel = extent / static_cast<float>(size - 2);
    const Vec2 least = glm::round((Vec2(seen.Center()) - extent / 2.f) / texel) * texel;
    const Vec2 most = least + texel * static_cast<float>(size);
    // The box starts 60 m nearer the sun, so that things outside the view can still cast shadows
    // into it.
    const Mat4 box =
        glm::orthoLH_NO(least.x, most.x, least.y, most.y, seen.least.z - furthestCaster, seen.most.z + fitStep);
    return {box * glm::mat4_cast(toSun), std::max(texel.x, texel.y)};
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size, size);
    // Clears the rim as well, provided that the scissor test is still off, as Draw sees to.
    glClear(GL_DEPTH_BUFFER_BIT);

    // The rim stays empty, so that whatever lies off the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
}

}  // namespace ossmark
