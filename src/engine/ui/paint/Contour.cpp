/*
 * Walks the four corners from the top right, anticlockwise, and lays the points of a quarter
 * circle at each. A radius of 0 still gives `steps` + 1 points at a corner, so two insets of a
 * form can be joined point by point.
 */
#include "engine/ui/paint/Contour.h"

namespace ossmark {

Contour::Contour(const Form& form, float inset) {
    static const std::array<Vec2, 4> sides{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    const Vec2 whole = form.box.Size() / 2.0f;
    const float room = std::max(std::min(whole.x, whole.y), 0.0f);
    inset = std::min(inset, room);
    // A cut corner's diagonal moves in by exactly `inset` when its radius shrinks by 2 - √2, about
    // 0.59, of it.
    const float shrink = form.cut ? inset * (2 - std::sqrt(2.0f)) : inset;
    for (int corner = 0; corner < 4; ++corner) {
        // `radius` runs clockwise from the top left, so corners 0, 1, 2, 3 read entries 1, 0, 3,
        // 2.
        const float radius = std::clamp(std::min(form.radius[(5 - corner) % 4], room) - shrink, 0.0f, room - inset);
        const Vec2 centre = sides[corner] * (whole - inset - radius);
        for (int step = 0; step <= form.steps; ++step) {
            const float angle =
                static_cast<float>(corner * form.steps + step) / static_cast<float>(form.steps) * pi / 2;
            const Vec2 point = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
            points[count++] = form.box.Center() + point + Vec2(point.y * form.skew, 0);
        }
    }
}

}  // namespace ossmark
