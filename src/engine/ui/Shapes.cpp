/*
 * Paints strokes and beams as small filled outlines handed to the Painter. A Polyline becomes one
 * capsule for each segment or dash, whose round ends also cover the joints between segments. Rays
 * become triangles around the middle of the box.
 */
#include "engine/ui/Shapes.h"

#include "engine/content/Type.h"
#include "engine/ui/paint/Painter.h"

namespace ossmark {
namespace {

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

void PaintCapsule(Painter& painter, Vec2 from, Vec2 to, float radius, const Color& color) {
    constexpr int capPoints = 5;
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::array<Vec2, 2 * capPoints> edge;
    for (int i = 0; i < capPoints; ++i) {
        // Runs from -90 to 90 degrees around the heading. Taking the same reach away from `from`
        // gives the opposite cap, so the ten points follow one another around the outline.
        const Vec2 reach = Direction(heading + pi * (static_cast<float>(i) / (capPoints - 1) - 0.5f)) * radius;
        edge[i] = to + reach;
        edge[i + capPoints] = from - reach;
    }
    painter.FillSmooth(edge, color);
}

}  // namespace

void Polyline::Describe(Type<Polyline>& type) {
    type.Base<Graphic>()
        .Field("points", &Polyline::points)
        .Field("width", &Polyline::width)
        .Field("dash", &Polyline::dash);
}

void Polyline::Paint(Painter& painter, const Box&) {
    float dashStart = 0;  // From the start of the current segment.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const float span = distance(from, to);
        // Equal points have no direction, and the dashes below divide by the span.
        if (span == 0) continue;
        if (dash <= 0) {
            PaintCapsule(painter, from, to, width / 2, color);
            continue;
        }
        for (; dashStart < span; dashStart += 2 * dash) {
            const float dashEnd = dashStart + dash;
            PaintCapsule(painter, Lerp(from, to, dashStart / span), Lerp(from, to, dashEnd / span), width / 2, color);
            if (dashEnd > span) break;
        }
        // Carries the pattern around the corner. With a dash of 10 and a span of 25, the second
        // dash starts at 20 and the next segment begins at -5, with half of that dash to go.
        dashStart -= span;
    }
}

void Rays::Describe(Type<Rays>& type) {
    type.Base<Graphic>().Field("count", &Rays::count);
}

void Rays::Paint(Painter& painter, const Box& box) {
    const Vec2 centre = box.Center(), reach = box.Size() / 2.0f;
    // Beams and gaps are equally wide, so 12 beams take 15 degrees each.
    const float width = pi / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float start = 2 * width * static_cast<float>(i);
        const Vec2 first = centre + Direction(start) * reach, last = centre + Direction(start + width) * reach;
        painter.FillSmooth(std::array{centre, first, last}, {color, color.WithAlpha(0), centre, (first + last) / 2.0f});
    }
}

}  // namespace ossmark
