/*
 * Builds and joins outlines, keeping one tag to a point and, for each contour, the index of its
 * last point.
 */
#include "engine/ui/paint/Outline.h"

namespace ossmark {

void Outline::AddPolygon(std::span<const Vec2> corners) {
    constexpr char onCurve = 1;
    points.insert(points.end(), corners.begin(), corners.end());
    // Adds tags for the new points only; earlier ones keep theirs.
    tags.resize(points.size(), onCurve);
    contourEnds.push_back(static_cast<short>(points.size() - 1));
}

Outline Outline::Placed(Vec2 scale, Vec2 offset) const {
    Outline placed = *this;
    for (Vec2& point : placed.points) point = point * scale + offset;
    return placed;
}

void Outline::Append(const Outline& other) {
    // Must come before the points are added, as it needs the old count: with 4 points here, an end
    // of 3 becomes 7.
    for (const short end : other.contourEnds) contourEnds.push_back(static_cast<short>(end + points.size()));
    points.insert(points.end(), other.points.begin(), other.points.end());
    tags.insert(tags.end(), other.tags.begin(), other.tags.end());
}

}  // namespace ossmark
