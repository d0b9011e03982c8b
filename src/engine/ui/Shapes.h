#pragma once

#include "engine/ui/Widget.h"

namespace ossmark {

/// A stroke through points of its rectangle's own space.
class Polyline final : public Graphic {
public:
    static void Describe(Type<Polyline>& type);
    void Paint(Painter& painter, const Box& box) override;

    std::vector<Vec2> points;
    float width = 8;

    /// The length of the dashes and of the gaps between them; solid at 0.
    float dash = 0;
};

/// A burst of beams that fade from the middle of its rectangle to the edge.
class Rays final : public Graphic {
public:
    static void Describe(Type<Rays>& type);
    void Paint(Painter& painter, const Box& box) override;

    int count = 12;
};

}  // namespace ossmark
