/*
 * Records where the object has been and draws the points, oldest first, as a ribbon. OnLateFrame
 * removes points that are too old and then lets Extend move the newest or append another; Draw
 * joins neighbours unless the later one starts a ribbon. `wasEmitting` carries over from the
 * previous frame, so that a pause in emitting leaves a gap.
 */
#include "engine/effects/TrailRenderer.h"

#include <array>

#include "engine/content/Type.h"
#include "engine/render/DrawList.h"

namespace ossmark {
namespace {

/// Metres in one frame that count as a jump.
constexpr float longestStep = 6;

}  // namespace

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("emitting", &TrailRenderer::emitting)
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("color", &TrailRenderer::color)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("flat", &TrailRenderer::flat)
        .Field("soft", &TrailRenderer::soft)
        .Field("blend", &TrailRenderer::blend)
        .Field("spacing", &TrailRenderer::spacing)
        .Field("lingers", &TrailRenderer::lingers)
        .Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Draw(DrawList& list) const {
    // The newest point is the last to expire, so once it has, nothing is left to show.
    if (points.empty() || GetTime().now - points.back().time >= time) return;
    RibbonPoint previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        // The direction at a point runs from its neighbour before to the one after, which smooths
        // corners. At either end of a ribbon the point stands in for the missing neighbour, so
        // separate ribbons do not bend towards each other.
        const Vec3 behind = i == 0 || point.startsRibbon ? point.position : points[i - 1].position;
        const Vec3 ahead =
            i + 1 == points.size() || points[i + 1].startsRibbon ? point.position : points[i + 1].position;
        const Vec3 normal = flat ? worldUp : list.camera.position - point.position;

        const float age = static_cast<float>(GetTime().now - point.time) / time;
        const Vec3 side = Normalized(cross(ahead - behind, normal)) * Lerp(width, endWidth, age) * 0.5f;
        const RibbonPoint section{point.position - side, point.position + side, Lerp(color, endColor, age)};
        if (i > 0 && !point.startsRibbon) list.AddRibbon(std::array{previous, section}, blend, soft);
        previous = section;
    }
}

// At most one point is left in a frame.
void TrailRenderer::OnCreate() {
    points.reserve(4 + static_cast<size_t>(time / Time::physicsStep));
    // A lingering trail ties Drawable's enabling to creation and destruction, so switching the
    // object off in between does not end the drawing.
    if (lingers) Drawable::OnEnable();
}

void TrailRenderer::OnEnable() {
    if (!lingers) Drawable::OnEnable();
}

void TrailRenderer::OnDisable() {
    // Without this, switching the object on again could join its new place to the old ribbon.
    wasEmitting = false;
    if (lingers) return;
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::OnDestroy() {
    if (lingers) Drawable::OnDisable();
}

void TrailRenderer::OnLateFrame(float /*seconds*/) {
    const double now = GetTime().now;
    while (points.size() > 1 && now - points[1].time >= time) points.erase(points.begin());
    // The loop keeps an expired point while the next one lives, as the stretch between them still
    // shows; this drops the final one.
    if (points.size() == 1 && now - points[0].time >= time) Clear();

    if (emitting) Extend(GetObject().DrawnPose().position, now);
    wasEmitting = emitting;
}

// The last point follows the object until it is `spacing` away from the one before.
void TrailRenderer::Extend(const Vec3& position, double now) {
    if (!wasEmitting || points.empty() || distance(position, points.back().position) > longestStep)
        return Append({position, now, true});

    Point& head = points.back();
    // Judged by where the head stood in the last frame. With a spacing of 0.4, a head 0.3 from its
    // predecessor is moved along, and one at 0.45 stays put while a new head is appended. A
    // ribbon's first point stays where it is.
    const bool settled = points.size() < 2 || head.startsRibbon ||
                         distance(head.position, points[points.size() - 2].position) >= spacing;
    if (settled) return Append({position, now, false});
    head = {position, now, false};
}

void TrailRenderer::Append(const Point& point) {
    // Drops the oldest point rather than growing past the space reserved in OnCreate.
    if (points.size() == points.capacity()) points.erase(points.begin());
    points.push_back(point);
}

}  // namespace ossmark
