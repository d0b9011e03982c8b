/*
 * Declares three indicator components that keep their measurements in metres or degrees and redraw
 * whenever a setter changes one. The first frame runs the same Update, so values loaded from
 * content take effect even if no setter is called.
 */
#pragma once

#include "engine/scene/Component.h"

// Ground indicators. Each scales a flat model whose own size is `planeExtents`.
namespace ossmark {

class MeshRenderer;

/// A line from its object forwards.
class AimHelperDirectional final : public Component {
public:
    static void Describe(Type<AimHelperDirectional>& type);

    [[nodiscard]] float Range() const { return range; }
    [[nodiscard]] float Width() const { return width; }
    void SetRange(float metres);
    void SetWidth(float metres);

private:
    void OnFirstFrame() override { Update(); }
    void Update();

    float range = 1;
    float width = 1;
    Ref<SceneObject> helperPlane;
    // Update divides by this, so it must not be zero.
    Vec2 planeExtents{10};
};

/// A circle.
class AimHelperRadius final : public Component {
public:
    static void Describe(Type<AimHelperRadius>& type);

    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float metres);

private:
    void OnFirstFrame() override { Update(); }
    void Update();

    float radius = 1;
    Ref<SceneObject> helperPlane;
    Vec2 planeExtents{10};
};

/// A slice of a circle.
class AimHelperSpread final : public Component {
public:
    static void Describe(Type<AimHelperSpread>& type);

    [[nodiscard]] float Range() const { return range; }
    [[nodiscard]] float AngleSpread() const { return angleSpread; }
    void SetRange(float metres);
    void SetAngleSpread(float degrees);

private:
    void OnFirstFrame() override { Update(); }
    void Update();

    float range = 1;
    float angleSpread = 30;
    // A renderer instead of a plain object, because Update writes the arc to its material as well
    // as scaling its object.
    Ref<MeshRenderer> helperPlane;
    Vec2 planeExtents{10};
};

}  // namespace ossmark
