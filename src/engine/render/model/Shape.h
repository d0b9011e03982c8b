#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace ossmark {

class Random;

/// Points and the convex faces between them. A face's corners run clockwise, seen from outside.
struct Shape {
    int AddPoint(const Vec3& point);

    /// A shape gives all of its points a tint, or none.
    int AddPoint(const Vec3& point, const Color& tint);

    void AddFace(std::span<const int> face);
    void AddFace(std::initializer_list<int> face) { AddFace(std::span(face)); }

    [[nodiscard]] Bounds Measure() const;

    std::vector<Vec3> points;
    std::vector<Color> tints;
    std::vector<int> corners;
    std::vector<int> faceSizes;
};

/// Points out of the face; its length is twice the face's area.
Vec3 FaceNormal(std::span<const Vec3> points, std::span<const int> face);

/// A curve through the points with `steps` pieces between each two.
std::vector<Vec3> Smoothed(std::span<const Vec3> path, int steps);

namespace shapes {

Shape Box(const Vec3& size, float bevel);
Shape Wedge(const Vec3& size);

/// Turns a profile of (radius, y) about y. A closed profile makes a ring; an open one is capped.
Shape Lathe(std::span<const Vec2> profile, bool closed, int sides, float arc);

/// Of radius 1.
Shape Icosphere(int detail);
Shape Rock(const Vec3& size, int detail, Random& random);

/// Raises an outline of (x, z) along y.
Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel);
Shape Pipe(std::span<const Vec3> path, const Vec2& radii, int sides);

}  // namespace shapes
}  // namespace ossmark
