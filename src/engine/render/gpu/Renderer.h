#pragma once

#include <optional>

#include "engine/render/gpu/MeshBatches.h"
#include "engine/render/gpu/Shaders.h"
#include "engine/render/gpu/Targets.h"

namespace ossmark {

/// Turns a draw list into pixels: shadows, solids, land, what is translucent, and effects, in that order. It leaves the
/// screen bound, with depth testing, culling and blending off.
class Renderer {
public:
    Renderer();

    static void ClearScreen();

    /// A graphics card always gives the best quality.
    RenderStatistics DrawScreen(const DrawList& list, const View& view, bool bestQuality);
    Image DrawImage(const DrawList& list, const View& view);

private:
    void Draw(const DrawList& list, const View& view, GLuint framebuffer, bool best);
    void DrawShadows(const Mat4& sun);
    void DrawMeshes(const Mat4& camera, const Shaders::Options& options);
    void DrawFlashes(const DrawList& list);
    void DrawEffects(const DrawList& list);

    const bool software = gl::IsSoftware();
    Shaders shaders;
    MeshBatches batches;
    DrawList flashes;
    gl::Texture grain;
    gl::Buffer frameUniforms;
    gl::Buffer effectVertices;
    gl::VertexArray effectAttributes;
    std::optional<ShadowMap> shadowMap;
    std::optional<SmoothTarget> screenTarget;
    RenderStatistics statistics;
};

}  // namespace ossmark
