#pragma once

#include "engine/math/Math.h"

namespace ossmark {

struct Box {
    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) / 2.0f; }
    [[nodiscard]] Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// `edges` are left, top, right and bottom.
    [[nodiscard]] Box Inset(const Vec4& edges) const {
        return {min + Vec2(edges[0], edges[3]), max - Vec2(edges[2], edges[1])};
    }

    Vec2 min{0};
    Vec2 max{0};
};

/// Where a rectangle lies. Its own space has canvas units, y up and the pivot at zero; the screen has pixels from its
/// top left.
struct Frame {
    [[nodiscard]] Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    [[nodiscard]] Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
    [[nodiscard]] bool Contains(Vec2 pixel) const { return box.Contains(ToLocal(pixel)); }
    [[nodiscard]] Vec2 ScreenCenter() const { return ToScreen(box.Center()); }
    [[nodiscard]] float PixelsPerUnit() const { return length(axes[1]); }

    /// Scales and turns (anticlockwise) about a point of its own space.
    void Transform(Vec2 scale, float degrees, Vec2 about = Vec2(0)) {
        const Vec2 fixed = ToScreen(about);
        const Vec2 turn(std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians));
        axes = axes * glm::mat2(turn * scale.x, Vec2(-turn.y, turn.x) * scale.y);
        origin = fixed - axes * about;
    }

    Box box;
    Vec2 origin{0};
    glm::mat2 axes{1};
};

}  // namespace ossmark
