/*
 * Turns a draw list and a view into a finished picture, on the screen or as an image. Both ways go
 * through Draw, which packs the uniforms, has the meshes sorted, fills the shadow map, and then
 * draws meshes, flashes and effects. These steps hand GL state on: DrawMeshes leaves blending on
 * and depth writes off for the effects, and Draw undoes this at the end. Statistics gather in a
 * member that Draw resets.
 */
#include "engine/render/gpu/Renderer.h"

#include "engine/render/gpu/Grain.h"

namespace ossmark {
namespace {

using Group = MeshBatches::Group;
using Pass = Shaders::Pass;

constexpr int quickShadowSize = 1024;
constexpr int bestShadowSize = 2048;

/// Quick drawing leaves out small details where a pixel is larger than this, in metres.
constexpr float finestPixel = 0.018f;

/// What makes a flash look like a lamp of the same range and intensity.
constexpr float flashRadius = 0.75f;
constexpr float flashStrength = 0.6f;

// Squares each channel, to match the square root that Tone takes in the shaders: 0.5 becomes 0.25.
// Alpha is dropped.
Vec3 Linear(const Color& color) {
    const Vec3 shown(color.ToVec4());
    return shown * shown;
}

Vec3 TowardSun(const Atmosphere& air) {
    return Euler(-air.sunElevation, air.sunAzimuth, 0) * worldForward;
}

FrameUniforms Describe(const DrawList& list, const View& view, const ShadowMap& shadowMap) {
    const Atmosphere& air = list.atmosphere;
    const ShadowMap::Fit fit = shadowMap.FitTo(view, TowardSun(air), air.shadowDistance);
    // The lift in towardSun.w grows with the texels, since a coarser map errs by more: texels of
    // 0.05 m give 0.02 + 0.06 = 0.08 m. Haze takes at least a metre to build up, which keeps its
    // divisor above zero.
    FrameUniforms frame{view.ViewProjection(),
                        fit.projection,
                        {view.pose.position, air.exposure},
                        {TowardSun(air), 0.02f + fit.metresPerTexel * 1.2f},
                        {Linear(air.sunColor) * air.sunIntensity, 1 / static_cast<float>(shadowMap.size)},
                        {Linear(air.skyColor), air.hazeRange.x},
                        {Linear(air.bounceColor), 1 / std::max(air.hazeRange.y - air.hazeRange.x, 1.f)},
                        air.hazeColor.WithAlpha(air.vignette).ToVec4(),
                        air.grain};
    const Frustum camera(frame.viewProjection);
    int lamps = 0;
    for (const DrawList::Light& light : list.lights) {
        // Lamps are taken in list order and packed without gaps, so the first six in view win and
        // the shader can count on indices 0 to lamps - 1.
        if (lamps == FrameUniforms::mostLamps) break;
        if (light.flash || !camera.Touches({light.position - light.range, light.position + light.range})) continue;
        frame.lampPlaces[lamps] = {light.position, 1 / (light.range * light.range)};
        frame.lampColors[lamps++] = {Linear(light.color) * light.intensity, 0};
    }
    frame.screen = {2.f / Vec2(view.size), lamps, 0};
    return frame;
}

void Clear(GLuint framebuffer, const Color& color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor box, and DrawShadows leaves the shadow map's box switched on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

// The vertex array remembers buffer and layout, so DrawEffects only binds it and refills the
// buffer. Locations 0 to 2 match the inputs of the effect vertex shader.
Renderer::Renderer() : grain(MakeGrain()) {
    glBindVertexArray(effectAttributes.Id());
    glBindBuffer(GL_ARRAY_BUFFER, effectVertices.Id());
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, falloff));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, color));
}

void Renderer::ClearScreen() {
    Clear(0, {0, 0, 0});
}

RenderStatistics Renderer::DrawScreen(const DrawList& list, const View& view, bool bestQuality) {
    if (view.size.x <= 0 || view.size.y <= 0) return {};
    if (software && !bestQuality) {
        screenTarget.reset();
        Draw(list, view, 0, false);
        return statistics;
    }
    if (!screenTarget || screenTarget->size != view.size) screenTarget.emplace(view.size);
    Draw(list, view, screenTarget->Framebuffer(), true);
    screenTarget->Resolve();
    // Resolve has left the blended picture bound for reading, so only the drawing side moves to
    // the screen.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, view.size.x, view.size.y, 0, 0, view.size.x, view.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return statistics;
}

Image Renderer::DrawImage(const DrawList& list, const View& view) {
    // Deleting the target's framebuffers binds the screen again.
    const SmoothTarget target(view.size);
    Draw(list, view, target.Framebuffer(), true);
    target.Resolve();
    return ReadFramebuffer(view.size.x, view.size.y, list.atmosphere.hazeColor.a < 1 ? 4 : 3);
}

void Renderer::Draw(const DrawList& list, const View& view, GLuint framebuffer, bool best) {
    statistics = {};
    const int shadowSize = best ? bestShadowSize : quickShadowSize;
    // Must come before Describe, which fits the sun's projection to the map's size. Switching
    // between quick and best drawing builds the map anew.
    if (!shadowMap || shadowMap->size != shadowSize) shadowMap.emplace(shadowSize);

    const FrameUniforms frame = Describe(list, view, *shadowMap);
    frameUniforms.Upload(GL_UNIFORM_BUFFER, std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, frameBinding, frameUniforms.Id());
    const Frustum camera(frame.viewProjection), sun(frame.sunProjection);
    const float pixelAtOneMetre = 2 * view.HalfHeightAtOneMetre() / static_cast<float>(view.size.y);
    // Pixels widen with distance, so the quotient is the distance at which one reaches
    // finestPixel: 0.001 m at one metre gives 18 m. Best quality passes the far clip instead.
    batches.Prepare(list, camera, sun, best ? view.farClip : finestPixel / pixelAtOneMetre);

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    DrawShadows(frame.sunProjection);

    Clear(framebuffer, list.atmosphere.hazeColor);
    glViewport(0, 0, view.size.x, view.size.y);
    shadowMap->Bind(ShadowUnit);
    grain.Bind(GrainUnit);
    DrawMeshes(frame.viewProjection, {.lamps = static_cast<int>(frame.screen.z), .softShadows = best});
    glDisable(GL_CULL_FACE);
    DrawFlashes(list);
    DrawEffects(list);
    glFlush();

    // Clearing depth obeys the depth mask, so the next frame would keep old depths without this.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::DrawShadows(const Mat4& sun) {
    shadowMap->BeginDrawing();
    shaders.Use(Pass::Shadow, {});
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the drawn depth away from the sun, further on slopes, so that lit surfaces do not
    // shadow themselves.
    glPolygonOffset(1.5f, 2);
    batches.Draw(Group::Casters, Model::Shadow, sun, statistics);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawMeshes(const Mat4& camera, const Shaders::Options& options) {
    const auto draw = [&](Pass pass, Group group, Model::Layer layer) {
        shaders.Use(pass, options);
        batches.Draw(group, layer, camera, statistics);
    };
    // A software renderer sets triangles up on this thread and fills them on its own, but only once they are flushed.
    // Scenery has many pixels and few triangles, so it goes first and is filled while the rest is set up.
    for (const Group group : {Group::Scenery, Group::Opaque}) {
        draw(Pass::Solid, group, Model::Fine);
        draw(Pass::Land, group, Model::Land);
        glFlush();
    }

    // From here on, solid meshes still hide what is behind them, but blended ones do not hide each
    // other. Colours come premultiplied, so a pixel with alpha 0 purely adds light.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draw(Pass::Translucent, Group::Scenery, Model::Translucent);
    draw(Pass::Translucent, Group::Opaque, Model::Translucent);
    draw(Pass::SeeThrough, Group::SeeThrough, Model::Fine);
    draw(Pass::Translucent, Group::SeeThrough, Model::Translucent);
}

void Renderer::DrawFlashes(const DrawList& list) {
    flashes.Reset(list.camera);
    for (const DrawList::Light& light : list.lights) {
        if (!light.flash) continue;
        flashes.AddSprite(light.position, light.range * flashRadius,
                          light.color.WithAlpha(light.intensity * flashStrength), Blend::Additive);
    }
    glDisable(GL_DEPTH_TEST);
    // Gives picture * (1 + flash), so 0.4 under a flash of 0.5 becomes 0.6 and black stays black.
    // The usual blending has to return afterwards, because the list's own effects are drawn next.
    glBlendFunc(GL_DST_COLOR, GL_ONE);
    DrawEffects(flashes);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
}

void Renderer::DrawEffects(const DrawList& list) {
    if (list.effectTriangles.empty()) return;
    shaders.Use(Pass::Effects, {});
    glBindVertexArray(effectAttributes.Id());
    effectVertices.Upload(GL_ARRAY_BUFFER, list.effectTriangles);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.effectTriangles.size()));
    ++statistics.drawCalls;
    statistics.triangles += list.effectTriangles.size() / 3;
}

}  // namespace ossmark
