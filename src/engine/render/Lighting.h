#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/View.h"

namespace ossmark {

/// Gives the scene its sun, sky and haze. A scene without one has a desert afternoon.
class Lighting final : public Drawable, public Atmosphere {
public:
    static void Describe(Type<Lighting>& type);

    void Draw(DrawList& list) const override;
};

/// A lamp that casts no shadows. The first few in view count. They make every pixel dearer, so keep them out of
/// battles.
class PointLight final : public Drawable {
public:
    static void Describe(Type<PointLight>& type);

    void Draw(DrawList& list) const override;

    Color color;
    float intensity = 1;
    float range = 10;
};

/// A soft spot of light that faces the camera.
class Halo final : public Drawable {
public:
    static void Describe(Type<Halo>& type);

    void Draw(DrawList& list) const override;

    Color color;
    float radius = 1;
};

}  // namespace ossmark
