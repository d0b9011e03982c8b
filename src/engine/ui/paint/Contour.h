#pragma once

#include <array>
#include <span>

#include "engine/ui/Frame.h"

namespace ossmark {

/// The edge of a box with round or cut corners, anticlockwise.
class Contour {
public:
    struct Form {
        Box box;

        /// Clockwise from the top left.
        Vec4 radius{0};
        bool cut = false;
        float skew = 0;

        /// Straight pieces to a corner, up to `mostSteps`.
        int steps = 1;
    };

    static constexpr int mostSteps = 16;

    /// Every inset of one form has equally many points.
    Contour(const Form& form, float inset);

    operator std::span<const Vec2>() const { return {points.data(), count}; }

private:
    std::array<Vec2, 4 * (mostSteps + 1)> points;
    size_t count = 0;
};

}  // namespace ossmark
