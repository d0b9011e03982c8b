#pragma once

#include "engine/render/model/Shape.h"

// Shapes that lie on the ground and face up. A soft edge fades out through the tints of its points.
namespace ossmark::shapes {

Shape Plane(const Vec2& size, float soft);

struct DiscStyle {
    int sides;
    float arc;
    float hole;  ///< This and the rest are shares of the radius.
    float soft;
    float ragged;
};
Shape Disc(const Vec2& radii, const DiscStyle& style, Random& random);

struct StripStyle {
    Vec2 widths;       ///< At the start and at the end.
    float offset = 0;  ///< To the right of the path.
    float soft = 0;
    float ragged = 0;
    Vec2 dash{0};  ///< Metres drawn and metres left out.
};
Shape Strip(std::span<const Vec3> path, const StripStyle& style, Random& random);

Shape Crack(float length, float width, Random& random);

struct GroundStyle {
    std::vector<Color> colors;
    float cell;
    float mottle;
    Vec2 level;
    float rise;
};
Shape Ground(const Vec2& size, const GroundStyle& style, Random& random);

}  // namespace ossmark::shapes
