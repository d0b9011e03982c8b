/*
 * Gathers one frame's effects as plain triangles in world space, in the order they were added.
 * Ribbons and sprites both become quads of premultiplied vertices, whose `falloff` shapes the soft
 * edges. Reset must come first in a frame, since AddSprite turns its quads by the stored camera
 * pose.
 */
#include "engine/render/DrawList.h"

namespace ossmark {
namespace {

Color Premultiplied(const Color& color, Blend blend) {
    const float alpha = Clamp01(color.a);
    // Half-transparent red becomes 0.5 red with alpha 0.5, or with alpha 0 when additive: in
    // premultiplied blending, zero alpha covers nothing behind it, so the colour only adds.
    return (color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha);
}

void AddQuad(std::vector<EffectVertex>& triangles, const std::array<EffectVertex, 4>& corners) {
    // The two triangles share the edge from corner 1 to 2, so corners must come in rows: left,
    // right, left, right.
    for (const int corner : {0, 1, 2, 2, 1, 3}) triangles.push_back(corners[corner]);
}

}  // namespace

void DrawList::AddRibbon(std::span<const RibbonPoint> points, Blend blend, bool soft) {
    const Vec2 side{soft ? 1 : 0, 0};
    // Fewer than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i) {
        const RibbonPoint &from = points[i - 1], &to = points[i];
        const Color start = Premultiplied(from.color, blend), end = Premultiplied(to.color, blend);
        AddQuad(effectTriangles,
                {{{from.left, start, -side}, {from.right, start, side}, {to.left, end, -side}, {to.right, end, side}}});
    }
}

void DrawList::AddSprite(const Vec3& center, float radius, const Color& color, Blend blend) {
    const Color shown = Premultiplied(color, blend);
    const auto corner = [&](float x, float y) {
        // Falloff has length 1 at the middle of each side and 1.41 at the corners, so the visible
        // spot is a circle of `radius` within the quad.
        return EffectVertex{center + camera.rotation * Vec3(x, y, 0) * radius, shown, {x, y}};
    };
    AddQuad(effectTriangles, {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)});
}

void DrawList::Reset(const Pose& cameraPose) {
    camera = cameraPose;
    atmosphere = {};
    meshes.clear();
    lights.clear();
    effectTriangles.clear();
}

}  // namespace ossmark
