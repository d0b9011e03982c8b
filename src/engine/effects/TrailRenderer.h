#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace ossmark {

/// Leaves a fading ribbon behind its object. A jump starts a new ribbon.
class TrailRenderer final : public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { points.clear(); }
    void Draw(DrawList& list) const override;

    bool emitting = true;

    /// Seconds over which a point goes from `color` and `width` to `endColor` and `endWidth`.
    float time = 0.5f;
    float width = 0.2f;
    float endWidth = 0.2f;
    Color color;
    Color endColor{1, 1, 1, 0};

    /// Lies on the ground instead of facing the camera.
    bool flat = false;

    /// Fades towards its sides.
    bool soft = false;
    Blend blend = Blend::Transparent;

    /// Metres between points.
    float spacing = 0.4f;

private:
    struct Point {
        Vec3 position;
        double time;
        bool startsRibbon;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame(float seconds) override;

    void Extend(const Vec3& position, double now);
    void Append(const Point& point);

    /// The ribbon is left to fade when the object is switched off, as a pooled one is; otherwise it is cleared.
    bool lingers = false;

    std::vector<Point> points;
    bool wasEmitting = false;
};

}  // namespace ossmark
