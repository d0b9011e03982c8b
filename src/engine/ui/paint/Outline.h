#pragma once

#include <span>
#include <vector>

#include "base/Bytes.h"
#include "engine/math/Math.h"

namespace ossmark {

/// Contours of lines and curves, with y up, in the form that FreeType draws.
struct Outline {
    void AddPolygon(std::span<const Vec2> corners);

    /// Scales, then moves.
    [[nodiscard]] Outline Placed(Vec2 scale, Vec2 offset) const;
    void Append(const Outline& other);

    std::vector<Vec2> points;
    std::vector<char> tags;
    std::vector<short> contourEnds;

    /// A line that has no inside.
    bool open = false;
};

/// How much of each pixel a shape covers, from the top row down.
struct Coverage {
    glm::ivec2 bottomLeft{0};
    glm::ivec2 size{0};
    Bytes values;
};

}  // namespace ossmark
